/*
 * Builds one feature request row with English, Japanese, Chinese and Korean columns and reads it
 * once per language code through FeatureRequestTexts::of. The title, description and status that
 * come back are compared with a table of expected texts.
 */
#include <QJsonObject>
#include <gtest/gtest.h>

#include "component/settings/feature_request_texts/feature_request_texts.h"

// Each language reads its own columns; English, Indonesian and languages without
// columns read the English ones, and a null column is an empty text (no English in its
// place).
TEST(FeatureRequestTextsTest, EachLanguageReadsItsOwnColumns) {
    // The row has gaps on purpose: Japanese has no description column, Chinese has only a title,
    // and the Korean title is present but null. An absent column and a null one must both come out
    // empty.
    const FeatureRequestRow row(QJsonObject{{"id", 1},
                                            {"votes", 0},
                                            {"title", "Dark mode"},
                                            {"description", "Easier at night."},
                                            {"status", "Planned"},
                                            {"title_jp", "ダークモード"},
                                            {"status_jp", "予定"},
                                            {"title_hans", "深色模式"},
                                            {"title_kr", QJsonValue()},
                                            {"description_kr", "밤에 편해요."}});
    const struct {
        const char* language;
        const char* title;
        const char* description;
        const char* status;
    } cases[] = {
        {"en", "Dark mode", "Easier at night.", "Planned"},
        {"id", "Dark mode", "Easier at night.", "Planned"},
        {"de", "Dark mode", "Easier at night.", "Planned"},
        {"ja", "ダークモード", "", "予定"},
        {"zh_Hans", "深色模式", "", ""},
        {"ko", "", "밤에 편해요.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The code is plain ASCII, while the expected texts hold Japanese, Chinese and Korean and
        // so must be read as UTF-8.
        const FeatureRequestTexts texts = FeatureRequestTexts::of(row, QString::fromLatin1(c.language));
        EXPECT_EQ(texts.title, QString::fromUtf8(c.title));
        EXPECT_EQ(texts.description, QString::fromUtf8(c.description));
        EXPECT_EQ(texts.status, QString::fromUtf8(c.status));
    }
}
