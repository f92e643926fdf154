/*
 * Tests choosing a personality at the level of the dialog's state object: which cards are locked,
 * what a tap selects, and what confirm stores. Data flows one way, from the selection to the
 * profile and, after the profile has accepted it, to the app state that the rest of the app reads.
 * The custom personality adds a nested dialog whose texts wait in the outer one until that is
 * confirmed. Most tests therefore look at profile and app state separately, to see how far a save
 * got.
 */
#include <QJsonValue>

#include "assistant_dialog_fixture.h"
#include "component/assistant/dovra_personality_selection/dovra_personality_selection_widget_state.h"
#include "l10n/assistant_dialog_strings.h"

class PersonalitySelectionTest : public AssistantDialogTest {
protected:
    // Returns after the loads are done, since locks depend on the streak that they bring in. The
    // flag tells an ordinary dialog from the start-up one.
    std::unique_ptr<DovraPersonalitySelectionWidgetState> open(bool dismissible = true) {
        auto dialog = std::make_unique<DovraPersonalitySelectionWidgetState>(dismissible);
        dialog->start();
        EXPECT_TRUE(waitUntil([&] { return dialog->loadsDone(); }));
        return dialog;
    }
    static bool locked(const DovraPersonalitySelectionWidgetState& dialog, int id) {
        for (const QVariant& card : dialog.cards())
            if (card.toMap().value("id").toInt() == id) return card.toMap().value("locked").toBool();
        // A card that is missing would otherwise look like an unlocked one, so it is reported as a
        // failure before false is returned.
        ADD_FAILURE() << "no card " << id;
        return false;
    }
};

TEST_F(PersonalitySelectionTest, CardsSixAndEightUnlockAtStreaksSevenAndThirty) {
    struct Case {
        QJsonValue streak;
        bool sixLocked;
        bool eightLocked;
    };
    // The values sit on both sides of each limit: 6 and 7 for card 6, 29 and 30 for card 8. A null
    // streak counts as 0.
    for (const Case& c : {Case{QJsonValue::Null, true, true}, Case{6, true, true}, Case{7, false, true},
                          Case{29, false, true}, Case{30, false, false}}) {
        // The fallback of -1 marks the null case in the trace, where 0 would read like a real
        // streak.
        SCOPED_TRACE(c.streak.toInt(-1));
        updateProfile({{"highest_streak", c.streak}});
        auto dialog = open();
        EXPECT_EQ(dialog->highestStreak(), c.streak.toInt(0));
        EXPECT_EQ(locked(*dialog, 6), c.sixLocked);
        EXPECT_EQ(locked(*dialog, 8), c.eightLocked);
        EXPECT_FALSE(locked(*dialog, 4));

        // A new presenter for each round drops the toast of the round before. Without it the
        // message from streak 6 could still be there when streak 7 expects none.
        AppPresenter::install(new AppPresenter(nullptr));
        dialog->tapCard(6);
        // Tapping a locked card leaves the selection at the 4 it started with and explains why in
        // the toast.
        EXPECT_EQ(dialog->selectedPersonalityId(), c.sixLocked ? 4 : 6);
        EXPECT_EQ(toast(), c.sixLocked ? AssistantDialogStrings::streakToUnlock() : QString());
    }
}

TEST_F(PersonalitySelectionTest, AnUnknownStoredIdSelectsNothingUntilACardIsChosen) {
    FFAppState::instance().setDovraMoodId(9);
    auto dialog = open();
    // The stored id is kept as it is even though no card matches it. Confirm stays disabled, so it
    // cannot be written back unchanged.
    EXPECT_EQ(dialog->selectedPersonalityId(), 9);
    EXPECT_TRUE(dialog->descriptionKey().isEmpty());
    EXPECT_FALSE(dialog->canConfirm());
    dialog->tapCard(5);
    EXPECT_TRUE(dialog->canConfirm());
    EXPECT_EQ(dialog->descriptionKey(), QStringLiteral("8z7f5aod"));
}

TEST_F(PersonalitySelectionTest, ConfirmOfflineStoresNothingAndStaysOpen) {
    auto dialog = open();
    dialog->tapCard(7);
    // The connection goes after the dialog has loaded, so it is confirm itself that meets the
    // missing connection.
    goOffline();
    runTask(dialog->runConfirm());
    EXPECT_FALSE(toast().isEmpty()) << "the offline message";
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(profile().data().value("dovra_personality_id").toInt(), 4);
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 4);
    EXPECT_TRUE(FFAppState::instance().dovraPersonality().isEmpty());
}

TEST_F(PersonalitySelectionTest, APresetGoesToTheProfileThenToTheAppState) {
    auto dialog = open();
    dialog->tapCard(7);
    runTask(dialog->runConfirm());
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(profile().data().value("dovra_personality_id").toInt(), 7);
    // The texts expected in the app state come from the row of personality 7, so the id and both
    // texts must belong together.
    const DovraPersonalityRow wise = personality(7);
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 7);
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), wise.mood().value());
    EXPECT_EQ(FFAppState::instance().dovraResponseTone(), wise.responseTone().value());
}

TEST_F(PersonalitySelectionTest, AFailedWriteShowsTheErrorKeepsTheDialogAndTheAppStateAsTheyWere) {
    auto dialog = open();
    dialog->tapCard(5);
    // Refuses one write and lets later ones through, so the second confirm below can succeed on
    // the same dialog.
    refuseProfileWrites(1);
    runTask(dialog->runConfirm());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(dialog->errorText(), AssistantDialogStrings::saveFailed());
    // The app state still has the old id, which shows that it is not changed ahead of the profile.
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 4);
    EXPECT_EQ(profile().data().value("dovra_personality_id").toInt(), 4);

    runTask(dialog->runConfirm());  // the backend takes it now
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 5);
}

TEST_F(PersonalitySelectionTest, TheCustomPersonalityWritesIdOneHundredThenTheTwoTexts) {
    updateProfile({{"custom_mood", "Pirate"}, {"custom_response_tone", "Arr"}});
    auto dialog = open();
    dialog->tapCard(100);
    // The pointer is good while the custom dialog is open. Once customDialog() has become null it
    // must not be used again.
    DovraCustomPersonalityWidgetState* custom = dialog->customDialog();
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(waitUntil([&] { return custom->loaded(); }));
    EXPECT_EQ(custom->moodText(), QStringLiteral("Pirate"));
    EXPECT_EQ(custom->toneText(), QStringLiteral("Arr"));
    custom->setMoodText(QStringLiteral("Stoic monk"));
    custom->setToneText(QStringLiteral("Calm, few words"));
    runTask(custom->runConfirm());
    ASSERT_TRUE(waitUntil([&] { return dialog->customDialog() == nullptr; }));
    // Confirming the inner dialog changes the outer one's selection and texts and nothing beyond
    // it.
    EXPECT_EQ(dialog->selectedPersonalityId(), 100);
    EXPECT_EQ(dialog->customMoodText(), QStringLiteral("Stoic monk"));
    EXPECT_EQ(profile().customMood(), QStringLiteral("Pirate")) << "nothing is stored before Confirm";

    // The second write fails: the id is stored, the texts are not, so the id came first.
    refuseProfileWrites(1, 1);
    // The second argument lets one write pass before the refusal. The profile then holds id 100
    // with the old mood, while the app state stays at 4 because it waits for both writes.
    runTask(dialog->runConfirm());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(profile().data().value("dovra_personality_id").toInt(), 100);
    EXPECT_EQ(profile().customMood(), QStringLiteral("Pirate"));
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 4);

    // Confirming again after the half-finished save completes it, as the dialog has kept the new
    // texts.
    runTask(dialog->runConfirm());
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(profile().customMood(), QStringLiteral("Stoic monk"));
    EXPECT_EQ(profile().customResponseTone(), QStringLiteral("Calm, few words"));
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 100);
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), QStringLiteral("Stoic monk"));
    EXPECT_EQ(FFAppState::instance().dovraResponseTone(), QStringLiteral("Calm, few words"));
}

TEST_F(PersonalitySelectionTest, ClosingTheCustomDialogWithoutConfirmKeepsTheSelection) {
    auto dialog = open();
    dialog->tapCard(100);
    ASSERT_NE(dialog->customDialog(), nullptr);
    dialog->customDialog()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return dialog->customDialog() == nullptr; }));
    // The tap on card 100 opens the inner dialog without selecting anything yet; the selection
    // moves when that dialog is confirmed.
    EXPECT_EQ(dialog->selectedPersonalityId(), 4);
}

TEST_F(PersonalitySelectionTest, AStartUpDialogClosesOnlyWhileOffline) {
    auto dialog = open(false);
    EXPECT_FALSE(dialog->canClose());
    // While online the call is ignored without closing the dialog, so a caller cannot assume that
    // dismiss() has worked.
    dialog->dismiss();
    EXPECT_FALSE(dialog->isClosed());
    goOffline();
    // Asked right after the connection drops and without a wait, so the answer has to follow the
    // current state and not the one at opening.
    EXPECT_TRUE(dialog->canClose());
    EXPECT_TRUE(dialog->showsCloseControl());
    dialog->dismiss();
    EXPECT_TRUE(dialog->isClosed());
}
