/*
 * Runs a single test that signs up a new user, walks through the onboarding pages to the home
 * page, and then acts out a second start of the app. The fixture's subscription to the user stream
 * feeds the router's notifier and connects or closes the local database, so signing out and
 * signing up move both at once. After the sign-up, userId is replaced by the new user's id, and
 * the later backend queries select by it. The second start rebuilds client, app state, database
 * service and router in that order over the same session file.
 */
#include <QTest>

#include "app_composition.h"
#include "app_pages/onboarding/on_boarding_add_text/on_boarding_add_text_widget_state.h"
#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_widget_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "onboarding_fixture.h"
#include "services/push_notifications/push_notification_service.h"
#include "sqlite_file.h"

// The first run from end to end against a fresh dovra-backend: an e-mail sign-up on the
// create-account page, every onboarding step driven by taps and typing, the rows the
// flow leaves on the backend, and the start after it.
namespace {

// The current user, the push service and the asked-for-notifications flag are global, so SetUp()
// brings them to a known state, and TearDown() resets the first two again.
class OnboardingWholeFlowTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // GoogleTest still runs the rest of a derived SetUp() after the base one has skipped, so
        // the skip is checked before anything the base may not have prepared is used.
        if (IsSkipped()) return;
        resetCurrentUserForTesting();
        PushNotificationService::reset();
        FFAppState::instance().setAskedNotification(false);
        // Permission starts as denied and is granted only on asking, so the reminder step has to
        // go through the prompt to get it.
        doubles.notifications.answer = NotificationPermission::Status::Denied;
        doubles.notifications.allowWhenAsked = true;
        // As the app's root does: the router follows the signed-in user, whose own
        // database opens (and closes at sign-out).
        users = appRootServices().userStream().listen([this](const SignInState& state) {
            notifier.update(state);
            startTask(state.signedIn ? PowerSyncService::instance().connect() : PowerSyncService::instance().closeForSignOut(),
                      QStringLiteral("[test]"));
        });
    }
    void TearDown() override {
        // Comes first because the callback captures this and writes to the notifier; nothing may
        // reach it while the rest is being reset.
        users.cancel();
        PushNotificationService::reset();
        resetCurrentUserForTesting();
        OnboardingTest::TearDown();
    }

    // The page's main button once it has faded in.
    void continueWhenShown() {
        QQuickItem* button = item("onboardingContinue");
        // The button can be found while it is still fading in, so being there is not enough; an
        // opacity of 1 marks the end of the fade.
        ASSERT_TRUE(waitUntil([&] { return button->opacity() == 1; }, 10000));
        tap("onboardingContinue");
    }
    // Cards are counted from 0: answer(0) taps choiceCard_0.
    void answer(int card) {
        tap("choiceCard_" + QString::number(card));
        tap("onboardingContinue");
    }
    // Reads the property as a plain QObject and casts it afterwards, so asking for the wrong State
    // type gives null.
    template <typename State>
    State* pageState(const QString& page) {
        return qobject_cast<State*>(item(page)->property("pageState").value<QObject*>());
    }
    int pushTokensEnabled() {
        // Counts in the backend's database file and not over its REST interface. The id is put
        // into the SQL text, so userId must already be the new user's.
        return runSqlOnFile(backend.databasePath(),
                            {"SELECT count(*) FROM _push_tokens WHERE notifications_enabled = 1 AND user_id = '" + userId + "'"},
                            true)
            .toInt();
    }

    QString stackNames() const {
        QStringList names;
        // Starts at the bottom of the stack: in "_initialize HomePage" the home page is on top.
        for (const auto& page : router->stack()) names << page->routeName();
        return names.join(u' ');
    }

    // Cancelled in TearDown(), and already before the second start, where the test updates the
    // notifier itself.
    Subscription<SignInState> users;
};

TEST_F(OnboardingWholeFlowTest, AnEmailSignUpGoesThroughEveryStepToTheHomePageAndStaysThere) {
    // Served before the flow begins; the test later expects both the e-mail capture page and the
    // widget page on its way.
    serveRemoteConfig({{"widgetPromoPlacement", "onboarding"},
                       {"emailCaptureOnboarding", "true"},
                       {"powersync_enabled", "true"},
                       {"powersync_tables", "input,wallet,category,subcategory,profile"}});
    runTask(client->signOut());
    // The base fixture starts signed in. The sign-out reaches the notifier through the stream, so
    // it is waited for before the create-account page is opened.
    ASSERT_TRUE(waitUntil([&] { return !notifier.loggedIn(); }));
    router->go("/createAccount");
    ASSERT_TRUE(reaches("CreateAccount"));
    const QString address = email("lena");
    typeInto("signUpEmail", address);
    typeInto("signUpPassword", kPassword);
    typeInto("signUpConfirmPassword", kPassword);
    tap("createAccountButton");
    // The sign-up has to go through the backend, hence the longer wait; the toast is printed on
    // failure because it may tell why.
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "OnBoarding1"; }, 15000)) << toast().toStdString();
    ui->settle(400);
    const QString firstUser = userId;
    userId = signedInUserId();
    ASSERT_NE(userId, firstUser) << "a new user";

    // The questions.
    typeInto("nameField", "Lena");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding2"));
    answer(1);
    ASSERT_TRUE(reaches("OnBoarding3"));
    answer(0);
    ASSERT_TRUE(reaches("OnBoarding4"));
    answer(1);
    ASSERT_TRUE(reaches("OnBoarding5"));
    answer(0);
    ASSERT_TRUE(reaches("OnBoarding6"));
    answer(2);
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    continueWhenShown();

    // The first wallet.
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    typeInto("walletNameField", "Daily");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCreateWallet2"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCreateWallet3"));
    // Chips 0, 1 and 2. They include the food category the first entry needs, and together with
    // Uncategorised they make the four expense titles counted at the end.
    for (int chip = 0; chip < 3; ++chip) tap("expenseChip_" + QString::number(chip));
    tap("onboardingContinue");
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "OnBoardingDovraSettings1"; }, 15000)) << toast().toStdString();
    ui->settle(400);

    // The assistant.
    tap("personalityChip_7");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingDovraSettings2"));
    answer(0);

    // The page's own example finds the food category just made, with no question; the
    // ways-to-add step removes the entry again.
    ASSERT_TRUE(reaches("OnBoardingAddText"));
    typeInto("firstEntryField", "dinner 20");
    tap("firstEntrySend");
    auto* entry = pageState<OnBoardingAddTextWidgetState>("onBoardingAddTextPage");
    bool asked = false;
    ASSERT_TRUE(waitUntil([&] {
        // If the question does come up, it is answered here so that the wait can end; the test
        // then fails on the asked flag and not on a timeout.
        if (auto* sheet = UncategorisedSheetPresenter::instance().current()) {
            asked = true;
            sheet->keepUncategorised();
        }
        return entry->phase() == OnBoardingAddTextWidgetState::Phase::Replied;
    }, 15000));
    EXPECT_FALSE(asked) << "no Uncategorised question for the example";
    const QJsonArray demo = backendRows("input?is_onboarding=eq.true&user_id=eq." + userId);
    ASSERT_EQ(demo.size(), 1) << "the first entry was written";
    // The title is percent-encoded because a bare & would end the filter and start another query
    // parameter.
    const QJsonArray food = backendRows("category?title=eq.Food%20%26%20Drinks&user_id=eq." + userId);
    ASSERT_EQ(food.size(), 1);
    EXPECT_EQ(demo[0].toObject()["category_id"].toInteger(), food[0].toObject()["id"].toInteger());
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingAddOption"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingEmailCapture"));
    item("emailCaptureAddress");
    tap("onboardingContinue");

    // The reminder, allowed at the prompt.
    ASSERT_TRUE(reaches("OnBoardingNotification"));
    tap("allowBox");
    item("reminderTimeView");
    tap("onboardingContinue");

    // The closing steps.
    ASSERT_TRUE(reaches("OnboardingWidgetIntro"));
    tap("widgetIntroAdd");
    tap("addWidgetGotIt");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    continueWhenShown();
    ASSERT_TRUE(reaches("OnBoardingTestimonial"));
    continueWhenShown();
    ASSERT_TRUE(reaches("OnboardingCommitment"));
    EXPECT_EQ(item("commitmentPledge")->property("text").toString(), "I, Lena, am committed to use Dovra");
    auto* commitment = pageState<OnboardingCommitmentWidgetState>("onboardingCommitmentPage");
    // A point 100 by 100 inside the circle, turned into the window coordinates that QTest expects.
    const QPoint circle = item("commitmentCircle")->mapToScene({100, 100}).toPoint();
    // Press and release are sent apart because the pledge is made by holding: isCommitted() has to
    // become true while the button is still down.
    QTest::mousePress(ui->window(), Qt::LeftButton, {}, circle);
    ASSERT_TRUE(waitUntil([&] { return commitment->isCommitted(); }, 6000));
    QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, circle);
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "HomePage"; }, 5000));
    ui->settle(1500);
    EXPECT_EQ(stackNames(), "_initialize HomePage") << "nothing of the flow below the home page";
    shot("whole_flow_home");

    // What the flow left on the backend.
    const QJsonObject profile = profileRow();
    EXPECT_EQ(profile.value("name").toString(), "Lena");
    EXPECT_TRUE(profile.value("initial_setup").toBool());
    // The number of the personality chip tapped earlier.
    EXPECT_EQ(profile.value("dovra_personality_id").toInt(), 7);
    EXPECT_FALSE(profile.value("dovra_language").toString().isEmpty());
    EXPECT_FALSE(profile.value("reduce_spending").toString().isEmpty());
    EXPECT_FALSE(profile.value("timezone").toString().isEmpty());
    // The time offered on the reminder page was left as it was; only its beginning is compared, so
    // anything after the seconds may vary.
    EXPECT_TRUE(profile.value("notification_time").toString().startsWith("20:00:00"));
    EXPECT_EQ(pushTokensEnabled(), 1) << "the reminder's push token";
    const QJsonArray wallets = backendRows("wallet?user_id=eq." + userId);
    ASSERT_EQ(wallets.size(), 1);
    EXPECT_EQ(wallets.first().toObject().value("name").toString(), "Daily");
    const qint64 walletId = wallets.first().toObject().value("id").toInteger();
    EXPECT_EQ(categoryTitles(walletId, "Expense").size(), 4) << "Uncategorised and the three chosen";
    EXPECT_EQ(categoryTitles(walletId, "Income"), QStringList({"Uncategorised"}));
    EXPECT_TRUE(backendRows("input?is_onboarding=eq.true&user_id=eq." + userId).isEmpty()) << "no demo entry remains";
    EXPECT_TRUE(backendRows("input?user_id=eq." + userId).isEmpty());

    // The next start: a new client over the kept session, the state read back from the
    // device, a new router; the home page opens and its checks keep it there.
    ui.reset();
    // The window has gone first, then the navigator key lets go of the router, and only then is
    // the router destroyed.
    appNavigatorKey().detach();
    router.reset();
    users.cancel();
    resetCurrentUserForTesting();
    // SupaFlow holds a plain pointer, and the assignment below destroys the old client, so it is
    // uninstalled beforehand.
    SupaFlow::install(nullptr);
    client = std::make_unique<BackendClient>(
        BackendClient::Options{appBackendUrl(), http->anonKey(), "dovra-tests", QDir(root()).filePath("session.json")});
    SupaFlow::install(client.get());
    // Nobody signs in on the new client, so this id can only come from the session file.
    ASSERT_EQ(signedInUserId(), userId) << "the session was kept";
    OnboardingRun::instance().left();
    // A fresh state object replaces the one the flow has changed, so what it knows afterwards was
    // read back from storage.
    FFAppState::install(FFAppState::createFresh());
    runTask(FFAppState::instance().initializePersistedState());
    PowerSyncService::resetForTesting();
    runTask(PowerSyncService::instance().initialize());
    runTask(PowerSyncService::instance().connect());
    // The user is set before the router is created, so its first routing decision already sees
    // someone signed in.
    notifier.update(SignInState::user(userId));
    router = createRouter(notifier);
    appNavigatorKey().attach(router.get());
    showRouter();
    // The root shows the home page in its tab bar.
    item("homePage");
    // Gives the home page's checks time to act; a redirect into the flow would show in the stack
    // below.
    ui->settle(3000);
    EXPECT_EQ(stackNames(), "_initialize") << "not sent back into the flow";
    EXPECT_TRUE(ui->findShown("homePage"));
    shot("whole_flow_next_start");
}

}  // namespace
