/*
 * Drives the reply language dialog's state object directly, with no QML around it. The tests go
 * through the same path: open the dialog, set its text, run the confirm task to its end, then
 * compare what the dialog says with what the profile holds. Together they tell apart a text
 * refused before saving, a text that is saved and closes the dialog, and a save that fails and
 * leaves it open.
 */
#include "assistant_dialog_fixture.h"
#include "component/assistant/dovra_reply_language/dovra_reply_language_widget_state.h"
#include "l10n/assistant_dialog_strings.h"

class ReplyLanguageTest : public AssistantDialogTest {
protected:
    // Waits for loaded() because the tests read or replace the text right away. The wait is an
    // EXPECT, so a timeout fails the test but still returns the dialog.
    std::unique_ptr<DovraReplyLanguageWidgetState> open(bool dismissible = true) {
        auto dialog = std::make_unique<DovraReplyLanguageWidgetState>(dismissible);
        dialog->start();
        EXPECT_TRUE(waitUntil([&] { return dialog->loaded(); }));
        return dialog;
    }
    QString storedLanguage() { return profile().dovraLanguage().value_or(QStringLiteral("<null>")); }
};

TEST_F(ReplyLanguageTest, OpensWithTheStoredLanguageAndRefusesAnEmptyOne) {
    updateProfile({{"dovra_language", "Tagalog"}});
    auto dialog = open();
    EXPECT_EQ(dialog->languageText(), QStringLiteral("Tagalog"));
    dialog->setLanguageText(QString());
    EXPECT_EQ(dialog->languageError(), QStringLiteral("Field should not be empty."));
    runTask(dialog->runConfirm());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(storedLanguage(), QStringLiteral("Tagalog"));
}

TEST_F(ReplyLanguageTest, TheTextIsStoredExactlyAsTyped) {
    // Two spaces are accepted and kept, as is the trailing space after "México": only a text of
    // length zero is refused, and nothing is trimmed on the way to the profile.
    for (const QString& typed : {QStringLiteral("  "), QStringLiteral("Español de México ")}) {
        auto dialog = open();
        dialog->setLanguageText(typed);
        runTask(dialog->runConfirm());
        EXPECT_TRUE(dialog->isClosed());
        EXPECT_EQ(storedLanguage(), typed);
    }
}

TEST_F(ReplyLanguageTest, OfflineOrRefusedTheDialogStaysOpenWithTheText) {
    auto dialog = open();
    dialog->setLanguageText(QStringLiteral("German"));
    refuseProfileWrites(1);
    runTask(dialog->runConfirm());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(dialog->errorText(), AssistantDialogStrings::saveFailed());
    EXPECT_EQ(dialog->languageText(), QStringLiteral("German"));
    // This test never updates the profile itself, so "en" is what was stored before the dialog
    // opened.
    EXPECT_EQ(storedLanguage(), QStringLiteral("en"));

    goOffline();
    // Confirms the same dialog a second time, so the first failure must not have left it stuck.
    runTask(dialog->runConfirm());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_FALSE(toast().isEmpty()) << "the offline message";
    EXPECT_EQ(storedLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(dialog->canClose()) << "closable offline, as the home page's start-up dialog must be";
}
