/*
 * Checks that redactSecrets() masks secrets in headers, bare tokens, JSON, query strings and
 * key=value text, and returns an ordinary log line unchanged.
 */
#include <gtest/gtest.h>

#include "kivo/util/log.h"

TEST(Log, SecretsAreMaskedWhateverTheirShape) {
    struct Case { QString input; QString mustNotContain; };
    const Case cases[] = {
        {"Authorization: Bearer abc.def-123", "abc.def-123"},
        {"token eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.sig_part", "eyJhbGciOiJIUzI1NiJ9"},
        {"{\"password\":\"hunter2\"}", "hunter2"},
        {"POST /auth?refresh_token=r3fr3sh&x=1", "r3fr3sh"},
        {"apikey=publicbutstill", "publicbutstill"},
    };
    for (const auto& c : cases) {
        const QString out = redactSecrets(c.input);
        EXPECT_FALSE(out.contains(c.mustNotContain)) << out.toStdString();
        // The marker is required too, since output that had merely lost its text would pass the
        // check above.
        EXPECT_TRUE(out.contains(QStringLiteral("<redacted>"))) << out.toStdString();
    }
    EXPECT_EQ(redactSecrets(QStringLiteral("[startup] theme loaded")), QStringLiteral("[startup] theme loaded"));
}
