#include <gtest/gtest.h>

#include <QSet>

#include "app_pages/goals/challenges/challenge_invite_message.h"

// The text shared with a challenge invitation link: picked by the exact language code,
// two lines that start with the trophy and the link, then the link as it is.
TEST(ChallengeInviteMessageTest, TheShareTextFollowsTheExactLanguageCode) {
    const QString link = "https://dovra.app/challengeInvitation?challengeId=x";
    const QString english =
        QString("🏆 Join my challenge on Dovra and see who reaches the goal first! \n🔗 Tap the link below to join:\n") + link;
    for (const char* code : {"en", "de", "zh", "ZH_HANT", ""}) EXPECT_EQ(formatChallengeInviteMessage(link, code), english) << code;
    QSet<QString> texts;
    for (const char* code : {"es", "fr", "hi", "id", "ja", "ko", "vi", "zh_Hans", "zh_Hant"}) {
        const QString text = formatChallengeInviteMessage(link, code);
        texts.insert(text);
        const QStringList lines = text.split('\n');
        ASSERT_EQ(lines.size(), 3) << code;
        EXPECT_TRUE(lines[0].startsWith("🏆 ")) << code;
        EXPECT_TRUE(lines[0].contains("Dovra")) << code;
        EXPECT_EQ(lines[0].endsWith(' '), QString(code) != "id") << code << ": all but Indonesian end in a blank";
        EXPECT_TRUE(lines[1].startsWith("🔗 ")) << code;
        EXPECT_EQ(lines[2], link) << code;
    }
    EXPECT_EQ(texts.size(), 9) << "each language its own";
    EXPECT_FALSE(texts.contains(english));
}
