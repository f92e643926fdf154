#include <gtest/gtest.h>

#include "platform/app_upgrade/app_version.h"

// Only the first three numbers count, missing ones are 0, and a text that is not a
// version is never lower nor higher than another.
TEST(AppVersion, ComparesTheFirstThreeNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool lower;
    };
    for (const Case& c : {Case{"1.4.2", "1.5.0", true},  Case{"1.5.0", "1.4.2", false}, Case{"1.4", "1.4.0", false},
                          Case{"1.4.0", "1.4", false},  Case{"1.4", "1.4.1", true},    Case{"1.9.0", "1.10.0", true},
                          Case{"2", "10", true},        Case{"1.4.2.9", "1.4.2.1", false}, Case{"1.4.2.1", "1.4.3", true},
                          Case{"1.4.x", "1.5.0", false}, Case{"1.4.2", "", false},     Case{"", "1.0.0", false},
                          Case{"1..2", "1.0.3", false}, Case{"1.4.2", "1.4.2", false}}) {
        EXPECT_EQ(isVersionLower(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.lower) << c.a << " < " << c.b;
    }
}
