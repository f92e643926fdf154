/*
 * Drives the chat page's walkthrough and its question chips by clicking in a QML harness, then
 * checks the profile columns and the run-wide flags that decide whether they show again. A test
 * sets the profile and entries first and calls openChat(), because the page decides on loading. A
 * second visit is made by dropping the view and then the page and opening again. Flags, locale and
 * the user's entries outlive a page, so the fixture resets them around each test.
 */
#include <QSignalSpy>

#include "chat_page_fixture.h"
#include "backend/supabase/database/tables/profile.h"
#include "kivo/internationalization/localizations_scope.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "walkthroughs/walkthrough_flags.h"

namespace {

// The chat page's first-entry tour and question chips over the page's input, against
// dovra-backend with the demo user.
class ChatCoachMarksTest : public ChatPageTest {
protected:
    void SetUp() override {
        ChatPageTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so the steps below
        // must be stopped here.
        if (HasFatalFailure()) return;
        WalkthroughFlags::reset();
        // No entries of the demo user's own yet: each test makes the ones it needs.
        runTask(InputTable().delete_([this](PostgrestQuery q) { return q.eq("user_id", userId); }));
    }
    void TearDown() override {
        // The view goes before the page, because its QML holds a pointer to the page's state.
        view.reset();
        page.reset();
        WalkthroughFlags::reset();
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        ChatPageTest::TearDown();
    }

    void setProfile(const QJsonObject& values) {
        // The filter keeps the update to the demo user's row.
        runTask(ProfileTable().update(values, [this](PostgrestQuery q) { return q.eq("id", userId); }));
    }
    ProfileRow profile() {
        // Reads the row anew on each call, so it can be polled until a write has arrived. The row
        // must exist, since the first one is taken directly.
        return runTask(ProfileTable().queryRows([this](PostgrestQuery q) { return q.eq("id", userId); })).first();
    }
    // An entry created `daysAgo` days ago (its own date is older still).
    void addEntry(double daysAgo) {
        // Parts of a day count: 0.1 is 8640 seconds, or 2.4 hours ago. The entry's own date lies
        // 40 days further back, so a count that went by date instead of creation would find none
        // of these in the week.
        const QDateTime created = QDateTime::currentDateTimeUtc().addSecs(qint64(-daysAgo * 86400));
        runTask(InputTable().insert(QJsonObject{{"user_id", userId},
                                                {"wallet_id", walletId},
                                                {"amount", 3},
                                                {"type", "Expense"},
                                                {"item", "Tea"},
                                                {"date", created.addDays(-40).toString(Qt::ISODateWithMs)},
                                                {"created_at", created.toString(Qt::ISODateWithMs)}}));
    }
    // The page with its input on screen.
    AddTransactionChatModeWidgetState& openChat() {
        // Made before the page, since the callback loads the harness into it and hands it the
        // state.
        view = std::make_unique<QmlTestHelper>();
        return openPage([this](AddTransactionChatModeWidgetState& state) {
            EXPECT_TRUE(view->load(QStringLiteral("qrc:/tests/app_pages/transactions/add_transaction_chat_mode/"
                                                  "ChatCoachMarkHarness.qml"),
                                   {{"chat", QVariant::fromValue(&state)}}))
                << view->errors().toStdString();
        });
    }
    // The tour pointer is null before a tour starts and may be null again after it, which counts
    // as not showing.
    bool tourShowing(CoachMarkTour* tour) const { return tour && tour->showing(); }

    std::unique_ptr<QmlTestHelper> view;
};

// Reuses the whole fixture and runs once per language code.
class ChatTourScreenshotTest : public ChatCoachMarksTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_F(ChatCoachMarksTest, ANewUserSeesTheThreeTargetsOnceAndSkippingRecordsCompletion) {
    setProfile({{"walkthrough_completed", QJsonValue::Null}});
    AddTransactionChatModeWidgetState& chat = openChat();
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->chatWalkthrough()); }, 3000));
    CoachMarkTour* tour = chat.coachMarks()->chatWalkthrough();
    EXPECT_EQ(tour->targets(), (QList<CoachMarkTargetKey*>{chat.coachMarks()->messageFormKey(), chat.coachMarks()->micButtonKey(), chat.coachMarks()->cameraButtonKey()}));
    EXPECT_EQ(tour->currentItem(), view->findShown("messageForm"));
    EXPECT_TRUE(view->findShown("walkthrough2"));

    // A click on the dimmed part moves on one target, here from the field to the microphone.
    view->click(view->findShown("coachMarkDimmed"));
    EXPECT_EQ(tour->currentIndex(), 1);
    EXPECT_EQ(tour->currentItem(), view->findShown("micButton"));
    view->click(view->findShown("coachMarkSkip"));
    EXPECT_EQ(chat.coachMarks()->chatWalkthrough(), nullptr);
    EXPECT_FALSE(view->findShown("coachMarkTour"));
    // The column is written in the background, so it is polled rather than read once.
    ASSERT_TRUE(waitUntil([&] { return profile().walkthroughCompleted() == true; }));
    EXPECT_TRUE(WalkthroughFlags::instance().walkthroughFinishedThisRun);
    EXPECT_FALSE(view->findShown("messageField")->hasActiveFocus()) << "skipping does not open the keyboard";

    // Another visit in this run shows nothing, even with the column cleared again.
    setProfile({{"walkthrough_completed", QJsonValue::Null}});
    view.reset();
    page.reset();
    AddTransactionChatModeWidgetState& again = openChat();
    // Waits a fixed time while events run; the condition cannot come true, so the result is
    // ignored. A tour that was going to start has time to do so.
    waitUntil([] { return false; }, 1200);
    EXPECT_EQ(again.coachMarks()->chatWalkthrough(), nullptr);
}

TEST_F(ChatCoachMarksTest, FromTheHomeCoachMarkTheTourShowsWithOnlyTheFieldWhileItHoldsText) {
    // Set against a tour already finished in this run and a completed profile, so the tour shows
    // only because the chat was opened from the home coach mark. The flag is used up by showing it
    // once.
    WalkthroughFlags::instance().walkthroughOpenedChat = true;
    WalkthroughFlags::instance().walkthroughFinishedThisRun = true;
    AddTransactionChatModeWidgetState& chat = openChat();  // the demo user completed it long ago
    // Set before the tour begins, as the targets are chosen then; with text in the field only one
    // step is left.
    chat.setMessageText(QStringLiteral("taxi 12"));
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->chatWalkthrough()); }, 3000));
    EXPECT_EQ(chat.coachMarks()->chatWalkthrough()->stepCount(), 1);
    EXPECT_FALSE(WalkthroughFlags::instance().walkthroughOpenedChat);

    // Watching starts before the click that ends the tour. Finishing by the last target asks for
    // the keyboard focus, unlike skipping.
    QSignalSpy focus(&chat, &AddTransactionChatModeWidgetState::messageFocusRequested);
    view->click(view->findShown("coachMarkDimmed"));  // past the last target
    EXPECT_EQ(focus.size(), 1);
    EXPECT_EQ(chat.coachMarks()->chatWalkthrough(), nullptr);
}

TEST_F(ChatCoachMarksTest, LeavingThePageDuringTheTourRecordsNothing) {
    setProfile({{"walkthrough_completed", false}});
    AddTransactionChatModeWidgetState& chat = openChat();
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->chatWalkthrough()); }, 3000));
    view.reset();
    page.reset();
    // Gives a late write time to arrive before the column is checked.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(profile().walkthroughCompleted(), false);
    EXPECT_FALSE(WalkthroughFlags::instance().walkthroughFinishedThisRun);
}

TEST_F(ChatCoachMarksTest, FourEntriesCreatedThisWeekShowTheChipsAndTheirCoachMarkOnce) {
    // Three fall within the last seven days, 6.9 being 2.4 hours inside the limit; 7.2 lies 4.8
    // hours beyond it. Three is one short of the four that bring up the chips.
    for (double days : {0.1, 2.0, 6.9}) addEntry(days);
    addEntry(7.2);  // created before the week: not counted
    {
        AddTransactionChatModeWidgetState& chat = openChat();
        EXPECT_EQ(chat.coachMarks()->askChipsRecentCount(), 3);
        EXPECT_FALSE(chat.coachMarks()->showAskChips());
        EXPECT_FALSE(view->findShown("askSuggestionChips"));
    }
    // The count is taken when the page opens, so the fourth entry needs a new visit to show.
    view.reset();
    page.reset();
    addEntry(1.0);
    AddTransactionChatModeWidgetState& chat = openChat();
    EXPECT_EQ(chat.coachMarks()->askChipsRecentCount(), 4);
    ASSERT_TRUE(waitUntil([&] { return view->findShown("askSuggestionChips") != nullptr; }));
    // Started means the delay is running, not that the mark is visible, which is why the next line
    // still finds nothing showing.
    ASSERT_TRUE(waitUntil([&] { return chat.coachMarks()->askChipsTourStarted(); }));
    EXPECT_FALSE(tourShowing(chat.coachMarks()->askChipsTour())) << "the coach mark waits 450 ms";
    ASSERT_TRUE(waitUntil([&] { return profile().askChipsShown() == true; }));
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->askChipsTour()); }, 2000));
    EXPECT_EQ(chat.coachMarks()->askChipsTour()->currentItem(), view->findShown("askSuggestionChips"));
    view->click(view->findShown("coachMarkSkip"));  // "Got it"
    EXPECT_FALSE(tourShowing(chat.coachMarks()->askChipsTour()));

    const int chatRows = chatHistory().size();
    // The chip must replace this draft with its question, not add to it, and leave the sending to
    // the user.
    chat.setMessageText(QStringLiteral("lunch 9"));
    view->click(view->findShown("askChip_expenses"));
    EXPECT_EQ(chat.messageText(), QStringLiteral("What are my biggest expenses this week?"));
    EXPECT_TRUE(view->findShown("messageField")->hasActiveFocus());
    // Time for an unwanted send to reach the history before the rows are counted again.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(chatHistory().size(), chatRows) << "nothing is sent";

    // The next visit offers neither the row nor its coach mark.
    view.reset();
    page.reset();
    AddTransactionChatModeWidgetState& later = openChat();
    EXPECT_FALSE(later.coachMarks()->showAskChips());
}

TEST_F(ChatCoachMarksTest, TheChipsCoachMarkWaitsForTheTour) {
    setProfile({{"walkthrough_completed", QJsonValue::Null}});
    // Enough entries for the chips, so both the tour and the chips' own mark are due on the same
    // visit.
    for (int i = 0; i < 4; ++i) addEntry(1);
    AddTransactionChatModeWidgetState& chat = openChat();
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->chatWalkthrough()); }, 3000));
    ASSERT_TRUE(view->findShown("askSuggestionChips"));
    // Longer than the 450 ms delay of the chips' mark, so it would have started by now if it did
    // not wait for the tour.
    waitUntil([] { return false; }, 600);
    EXPECT_FALSE(chat.coachMarks()->askChipsTourStarted());
    view->click(view->findShown("coachMarkSkip"));
    EXPECT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->askChipsTour()); }, 2000));
}

// The language code becomes the end of the test's name, so it must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ChatTourScreenshotTest, ::testing::Values("en", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ChatTourScreenshotTest, TheTourFirstStep) {
    // The locale is set before the page opens, so the tour's texts are built in it; TearDown
    // returns to English.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(GetParam())));
    setProfile({{"walkthrough_completed", QJsonValue::Null}});
    AddTransactionChatModeWidgetState& chat = openChat();
    ASSERT_TRUE(waitUntil([&] { return tourShowing(chat.coachMarks()->chatWalkthrough()); }, 3000));
    // Lets animations end before the picture, which is saved for Spanish as
    // chat_tour/first_step_es.png.
    view->settle(400);
    EXPECT_TRUE(view->saveScreenshot(
        testScreenshotPath(QStringLiteral("chat_tour/first_step_%1.png").arg(QString::fromLatin1(GetParam())))));
}
