/*
 * Checks formatInviteMessage against whole texts for French and English, the opening words for
 * both Chinese scripts, and the shared layout of the translated languages.
 */
#include <gtest/gtest.h>

#include "l10n/invite_message.h"

// The text shared with a wallet invitation link is picked by the exact language code.
TEST(InviteMessageTest, TheShareTextFollowsTheExactLanguageCode) {
    const QString link = "https://dovra.app/walletInvitation?inviteId=x";
    EXPECT_EQ(formatInviteMessage(link, "fr"),
              QString("👥 Rejoins mon portefeuille sur Dovra pour gérer les dépenses ensemble !\n"
                      "🔗 Appuie sur le lien ci-dessous pour commencer :\n") + link);
    const QString english = QString("👥 Join my wallet on Dovra to manage expenses together!\n"
                                    "🔗 Tap the link below to get started:\n") + link;
    // The match is on the whole code and its letter case: "FR" does not find the French text, and
    // "zh" without a script finds neither Chinese one, so both get English.
    for (const char* code : {"en", "de", "zh", "FR", ""}) EXPECT_EQ(formatInviteMessage(link, code), english) << code;
    EXPECT_TRUE(formatInviteMessage(link, "zh_Hant").startsWith("👥 加入我在 Dovra 的錢包"));
    EXPECT_TRUE(formatInviteMessage(link, "zh_Hans").startsWith("👥 加入我在 Dovra 的钱包"));
    for (const char* code : {"es", "fr", "hi", "id", "ja", "ko", "vi", "zh_Hans", "zh_Hant"}) {
        const QString text = formatInviteMessage(link, code);
        EXPECT_NE(text, english) << code;
        EXPECT_TRUE(text.endsWith("\n" + link)) << code;
        // Two line breaks make three lines: invitation, prompt, link.
        EXPECT_EQ(text.count('\n'), 2) << code;
    }
}

