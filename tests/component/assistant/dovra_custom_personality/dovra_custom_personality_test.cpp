/*
 * Tests the dialog that edits a custom mood and response tone, at the level of its state object
 * and without QML. It reads starting texts from the profile, checks them on editing and on
 * confirm, and passes them to a callback instead of storing them. The fixture's callback collects
 * the pairs in handedOn, which is how a test tells a refused confirm from an accepted one.
 */
#include "assistant_dialog_fixture.h"
#include "component/assistant/dovra_custom_personality/dovra_custom_personality_widget_state.h"

class CustomPersonalityTest : public AssistantDialogTest {
protected:
    // The callback writes into the fixture, so the dialog must not outlive the test. Waiting for
    // loaded() keeps a late profile read from overwriting texts that a test sets.
    std::unique_ptr<DovraCustomPersonalityWidgetState> open() {
        auto dialog = std::make_unique<DovraCustomPersonalityWidgetState>([this](QString mood, QString tone) -> QCoro::Task<void> {
            handedOn.append({mood, tone});
            co_return;
        });
        dialog->start();
        EXPECT_TRUE(waitUntil([&] { return dialog->loaded(); }));
        return dialog;
    }
    QList<QPair<QString, QString>> handedOn;
};

TEST_F(CustomPersonalityTest, TheToneTakesThreeHundredCharactersAndRefusesTheNext) {
    auto dialog = open();
    struct Case {
        QString before;
        QString typed;
        QString kept;
    };
    const QString full(300, QLatin1Char('a'));
    // The emoji is two code points and four UTF-16 units but one visible character. The string is
    // thus 303 units long and still counts as 300.
    const QString emojis = QString(299, QLatin1Char('b')) + QStringLiteral("👍🏽");
    for (const Case& c : {
             Case{QString(299, QLatin1Char('a')), full, full},           // the 300th is taken
             Case{full, full + QLatin1Char('z'), full},                  // the 301st is not
             Case{full, QLatin1Char('z') + full, full},                  // nor typed at the start
             Case{QString(), QString(310, QLatin1Char('p')), QString(300, QLatin1Char('p'))},  // a paste is cut
             Case{QString(299, QLatin1Char('b')), emojis, emojis},       // one character of several code units
         }) {
        // The result depends on the text before the change, so that is set first. On a full field
        // "z" plus 300 a's is refused whole; a plain cut to 300 would have kept the z and dropped
        // an a.
        dialog->setToneText(c.before);
        dialog->setToneText(c.typed);
        EXPECT_EQ(dialog->toneText(), c.kept) << c.typed.size();
        EXPECT_LE(dialog->toneLength(), 300);
    }
}

TEST_F(CustomPersonalityTest, EmptyFieldsAreRefusedAndSpacesAreHandedOnAsTyped) {
    updateProfile({{"custom_mood", "Pirate"}, {"custom_response_tone", "Arr"}});
    auto dialog = open();
    EXPECT_EQ(dialog->moodText(), QStringLiteral("Pirate"));
    EXPECT_TRUE(dialog->moodError().isEmpty());

    dialog->setMoodText(QString());
    EXPECT_EQ(dialog->moodError(), QStringLiteral("Field should not be empty."));
    runTask(dialog->runConfirm());
    // An empty field stops confirm before the callback, and the dialog stays open for correction.
    EXPECT_TRUE(handedOn.isEmpty());
    EXPECT_FALSE(dialog->isClosed());

    // Three spaces are not empty, and they are not trimmed on the way out either.
    dialog->setMoodText(QStringLiteral("   "));
    runTask(dialog->runConfirm());
    ASSERT_EQ(handedOn.size(), 1);
    EXPECT_EQ(handedOn.first().first, QStringLiteral("   "));
    EXPECT_EQ(handedOn.first().second, QStringLiteral("Arr"));
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(profile().customMood(), QStringLiteral("Pirate")) << "the dialog itself stores nothing";
}

TEST_F(CustomPersonalityTest, AFailedProfileReadStartsEmptyAndStillConfirms) {
    goOffline();
    backend.stop();
    // open() also checks that loading finishes after a failed read, as it waits for loaded().
    // Confirming then works without a connection, because the texts are merely handed on.
    auto dialog = open();
    EXPECT_TRUE(dialog->moodText().isEmpty());
    dialog->setMoodText(QStringLiteral("Coach"));
    dialog->setToneText(QStringLiteral("Short"));
    runTask(dialog->runConfirm());
    EXPECT_EQ(handedOn.size(), 1);
}
