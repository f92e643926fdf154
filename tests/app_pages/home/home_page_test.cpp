#include <gtest/gtest.h>

#include "app_pages/home/home_page/home_animations.h"
#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "component/import/import_feature.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "component/period/home_page_state_selection/home_page_state_selection_widget_state.h"
#include "component/period/period_picker/day_picker_dialog_state.h"
#include "component/period/period_picker/month_picker_dialog_state.h"
#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "component/period/week_selection_dropdown/week_selection_dropdown_widget_state.h"
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "home_page_fixture.h"
#include "fixed_interfaces.h"
#include "repositories/profile_repository.h"
#include "restartable_backend.h"
#include "kivo/animations/animation_info.h"
#include "kivo/custom_functions/period_functions.h"
#include "platform/build_settings/build_settings.h"
#include "platform/url_opener/url_opener.h"
#include "platform/preferences/preferences_store.h"
#include "services/powersync/power_sync_service.h"

namespace {

// Local first (true) or with every table on the backend (false).
class HomeStartUpTest : public HomePageTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Sources, HomeStartUpTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LocalFirst" : "BackendOnly"; });

// A returning user (the stored period still the default of December 2024, no wallet
// chosen yet) sees the current month with the greeting and the month's rows; the
// transactions tab shows the same month; an entry written while another page is on
// top shows when the home page is current again.
TEST_P(HomeStartUpTest, ReturningUserSeesCurrentMonthAndEntriesAddedMeanwhile) {
    if (!GetParam()) setLocalFirst(QString(), false);
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    const qint64 food = newCategory(wallet, "Food");
    addEntry("Coffee", 4.5, wallet, food);
    addEntry("Last year", 9, wallet, food, QDate::currentDate().addYears(-1));
    if (GetParam()) runTask(PowerSyncService::instance().connect());
    ASSERT_EQ(FFAppState::instance().selectedMonthState()->date().year(), 2024) << "the stored default";

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->greeting(), QStringLiteral("Hi Demo 👋"));
    EXPECT_EQ(FFAppState::instance().selectedMonthState(), currentMonthStartDate(1));
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    ASSERT_TRUE(waitUntil([&] { return hasItem(home->lastPeriodRows(), "Coffee"); }, 10000));
    EXPECT_FALSE(hasItem(home->lastPeriodRows(), "Last year"));
    const int feeds = home->periodFeedsOpened();

    {
        TransactionWidgetState tab;
        EXPECT_EQ(tab.periodValue(), home->dateChipText()) << "both tabs show the current month";
    }

    // Another page on top while an entry is written; back on top, it shows.
    router->pushNamed(QStringLiteral("AddTransactionManual"));
    QCoreApplication::processEvents();
    addEntry("Bagel", 3, wallet, food);
    router->pop();
    ASSERT_TRUE(waitUntil([&] { return hasItem(home->lastPeriodRows(), "Bagel"); }, 10000));
    EXPECT_EQ(home->periodFeedsOpened(), feeds) << "the same feed: a rebuild never opens a second query";
}

// On the last day of a week and a month, in the afternoon, the day, the week and the
// month each end at that day's end: they show its lunch and late snack, not the next
// morning's breakfast.
TEST_P(HomeStartUpTest, EachPeriodShowsItsLastDayWhole) {
    if (!GetParam()) setLocalFirst(QString(), false);
    Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 8, 31), QTime(15, 0))));  // a Sunday
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    const qint64 food = newCategory(wallet, "Food");
    addEntryAt("Lunch", 12, wallet, food, "2025-08-31T12:30:00");
    addEntryAt("Late snack", 4, wallet, food, "2025-08-31T23:59:00");
    addEntryAt("Breakfast", 6, wallet, food, "2025-09-01T00:00:00");
    if (GetParam()) runTask(PowerSyncService::instance().connect());

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    for (const int kind : {1, 2, 3}) {
        SCOPED_TRACE("period kind " + std::to_string(kind));
        // A new kind opens a new feed, which starts without rows.
        FFAppState::instance().setHomePageSelectedStats(kind);
        ASSERT_TRUE(waitUntil([&] {
            return hasItem(home->lastPeriodRows(), "Lunch") && hasItem(home->lastPeriodRows(), "Late snack");
        }, 10000));
        EXPECT_FALSE(hasItem(home->lastPeriodRows(), "Breakfast"));
    }
}

// Without a profile row the start-up inserts one with only the id and goes to
// onboarding; none of the jobs runs.
TEST_F(HomePageTest, UserWithoutProfileGetsRowAndOnboarding) {
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    const QJsonArray rows = backendRows(QStringLiteral("profile?id=eq.") + userId);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toObject().value("id").toString(), userId);
    EXPECT_NE(rows.first().toObject().value("initial_setup").toBool(), true);
    EXPECT_TRUE(waitUntil([&] { return router->top() && router->top()->routeName() == "OnBoarding1"; }));
    EXPECT_FALSE(home->walletRows()) << "the wallet job did not run";
    EXPECT_FALSE(home->milestonesSwept());
}

// A profile insert that fails keeps the user on the page with the error and a retry;
// the retry inserts the row and goes on to onboarding.
TEST_F(HomePageTest, AFailedProfileInsertOffersARetryThatGoesOn) {
    newWallet("Main wallet");
    injectFault({{"path", "/rest/v1/profile"}, {"method", "POST"}, {"status", 500}, {"times", 1}});
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->startUpFailed(); }));
    EXPECT_FALSE(home->startUpFailedText().isEmpty());
    EXPECT_TRUE(backendRows(QStringLiteral("profile?id=eq.") + userId).isEmpty());
    EXPECT_NE(router->top()->routeName(), "OnBoarding1");

    home->retryStartUp();
    ASSERT_TRUE(waitUntil([&] { return router->top() && router->top()->routeName() == "OnBoarding1"; }));
    EXPECT_EQ(backendRows(QStringLiteral("profile?id=eq.") + userId).size(), 1);
    EXPECT_FALSE(home->startUpFailed());
}

// Offline at start: the line is printed, the selection and the period come from the
// local store, and no job runs.
TEST_F(HomePageTest, OfflineStartFillsFromLocalStore) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    runTask(PowerSyncService::instance().connect());
    ASSERT_TRUE(waitUntil([&] {
        return !runTask(repos().wallet().queryWalletView(userId)).isEmpty();
    }, 10000));
    injectFault({{"path", "/rest/v1/profile_with_dovra_personality"}, {"status", 503}});

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_EQ(FFAppState::instance().currentWalletId(), wallet);
    EXPECT_EQ(FFAppState::instance().selectedMonthState(), currentMonthStartDate(1));
    EXPECT_EQ(FFAppState::instance().availableWalletIdList(), QList<qint64>{wallet});
    EXPECT_FALSE(home->walletRows()) << "no job ran";
    EXPECT_FALSE(home->milestonesSwept());
}

namespace {

class HomeRestartTest : public RestartableBackend<HomePageTest> {};

}  // namespace

// Signed in with every table on the backend, nothing of the user kept on this device yet,
// and the backend down at start: in place of a loading view that never ends, the page
// shows the offline banner and the failure with its retry; with the backend back, the
// retry shows the wallet and the start-up goes on.
TEST_F(HomeRestartTest, AStartWithTheBackendDownShowsTheFailureAndItsRetry) {
    setLocalFirst(QString(), false);
    addProfile();
    // Straight to the backend: a wallet the app wrote would also be in its local copy.
    const qint64 wallet =
        http->insert("wallet", {{"name", "Main wallet"}, {"user_id", userId}, {"currency_code", "USD"},
                                {"currency_symbol", "$"}},
                     {userId, token(), {}})
            .value("id")
            .toInteger();
    ASSERT_GT(wallet, 0);
    stopBackend();

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->walletsFailed(); }, 20000));
    EXPECT_FALSE(home->hasWalletData());
    EXPECT_TRUE(home->showOfflineBanner());
    page->settle(300);
    EXPECT_FALSE(page->findShown("homeLoading"));
    EXPECT_TRUE(page->findShown("homeOfflineBanner"));
    QQuickItem* retry = page->findShown("startUpRetryButton");
    ASSERT_TRUE(retry);
    // The retry's label keeps the kit's button padding off both edges, in a short and
    // a longer language.
    for (const char* language : {"es", "en"}) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
        screenshot(QStringLiteral("home/backend_down_at_start_%1.png").arg(QString::fromLatin1(language)));
        const auto* label = retry->findChild<QQuickItem*>("buttonLabel");
        ASSERT_TRUE(label);
        const QRectF box = label->mapRectToItem(retry, label->boundingRect());
        EXPECT_GE(box.left(), 16) << language;
        EXPECT_LE(box.right(), retry->width() - 16) << language;
    }

    ASSERT_TRUE(startBackendAgain()) << backend.output().toStdString();
    page->click("startUpRetryButton");
    ASSERT_TRUE(waitUntil([&] { return home->hasWalletData(); }, 15000));
    EXPECT_FALSE(home->walletsFailed());
    // The wallets may come before the retried start-up has read the profile, which is
    // what clears the banner of a start that found the backend down.
    EXPECT_TRUE(waitUntil([&] { return !home->showOfflineBanner(); }, 15000));
    ASSERT_TRUE(waitUntil([&] { return home->walletRows().has_value(); }, 15000)) << "the start-up's jobs ran";
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    page->settle(300);
    EXPECT_FALSE(page->findShown("startUpRetryButton"));
}

// A signed-in user whose local copy holds the wallet and its rows starts the app again
// with the backend down, the local database still opening beside the page (as the
// start-up opens it): the page shows the wallet, the period's totals and rows from the
// local copy, with the offline banner and no failure; in English and Spanish, light
// and dark.
TEST_F(HomeRestartTest, AnOfflineStartShowsTheLocalCopy) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    const qint64 food = newCategory(wallet, "Food");
    addEntry("Coffee", 4.5, wallet, food);
    runTask(PowerSyncService::instance().connect());
    ASSERT_TRUE(waitUntil([&] {
        return !runTask(repos().wallet().queryWalletView(userId)).isEmpty() &&
               runTask(PowerSyncService::instance().queuedEntryCount()) == 0;
    }, 10000));
    // The next run of the app: the local database closed, the backend gone.
    PowerSyncService::resetForTesting();
    stopBackend();
    startTask(PowerSyncService::instance().initialize(), QStringLiteral("[test]"));

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->hasWalletData(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return hasItem(home->lastPeriodRows(), "Coffee"); }, 10000));
    EXPECT_FALSE(home->walletsFailed());
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    ASSERT_TRUE(waitUntil([&] { return home->showOfflineBanner(); }, 10000));
    page->settle(300);
    EXPECT_TRUE(page->findShown("homeOfflineBanner"));
    EXPECT_FALSE(page->findShown("startUpFailedCard"));
    EXPECT_TRUE(home->overview()->expenseText().contains(QStringLiteral("4.5"))) << home->overview()->expenseText().toStdString();
    for (const bool dark : {false, true}) {
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        for (const char* language : {"en", "es"}) {
            LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
            screenshot(QStringLiteral("home/offline_start_%1_%2.png").arg(QLatin1String(language), dark ? "dark" : "light"));
        }
    }
    KivoTheme::instance().setMode(KivoTheme::Light);
}

namespace {

// The backend stopped and started again behind the relay, with the connection probed for
// real at its health address, as the app follows it: a request that gets no answer has
// it probed again until the backend answers.
class HomeReconnectTest : public RestartableBackend<HomePageTest>, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RestartableBackend<HomePageTest>::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const QList<InternetProbe> probes{{QUrl(appBackendUrl() + "/auth/v1/health"), true}};
        ConnectivityService::install(std::make_unique<ConnectivityService>(
            std::make_unique<FixedInterfaces>(InterfaceKinds{InterfaceKind::Wifi}),
            std::make_unique<HttpInternetChecker>(probes, 3000)));
        ConnectivityService::instance().followUnansweredRequests(*client, 100);
        ASSERT_TRUE(runTask(ConnectivityService::instance().checkConnection()));
    }
    void TearDown() override {
        ConnectivityService::install(nullptr);
        RestartableBackend<HomePageTest>::TearDown();
    }
};

}  // namespace

// Started with the backend gone, the page shows the offline banner, over the failure
// when nothing of the user is on the device (every table on the backend, false) or over
// the local copy (true); once the backend answers again the banner goes and the wallet
// shows, with no tap on "Try again".
TEST_P(HomeReconnectTest, TheOfflineBannerGoesWhenTheBackendIsSeenAgain) {
    const bool localCopy = GetParam();
    addProfile();
    qint64 wallet = 0;
    if (localCopy) {
        wallet = newWallet("Main wallet");
        runTask(PowerSyncService::instance().connect());
        ASSERT_TRUE(waitUntil([&] {
            return !runTask(repos().wallet().queryWalletView(userId)).isEmpty() && queued() == 0 &&
                   runTask(repos().profile().queryCurrent(userId)).has_value();
        }, 10000));
        // The next run of the app: the local database closed, the backend gone.
        PowerSyncService::resetForTesting();
        stopBackend();
        startTask(PowerSyncService::instance().initialize(), QStringLiteral("[test]"));
    } else {
        setLocalFirst(QString(), false);
        wallet = http->insert("wallet", {{"name", "Main wallet"}, {"user_id", userId}, {"currency_code", "USD"},
                                         {"currency_symbol", "$"}},
                              {userId, token(), {}})
                     .value("id")
                     .toInteger();
        stopBackend();
    }
    ASSERT_GT(wallet, 0);

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->showOfflineBanner(); }, 20000));
    EXPECT_EQ(home->walletsFailed(), !localCopy);
    // The profile is in the local copy too: the greeting keeps the user's name.
    if (localCopy) EXPECT_TRUE(waitUntil([&] { return home->greeting() == QStringLiteral("Hi Demo 👋"); }, 5000))
        << home->greeting().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !ConnectivityService::instance().isConnected(); }, 10000))
        << "the backend is seen gone";

    ASSERT_TRUE(startBackendAgain()) << backend.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !home->showOfflineBanner(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return home->hasWalletData() && !home->walletsFailed(); }, 15000));
    EXPECT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletIdList() == QList<qint64>{wallet}; }, 15000))
        << "the start-up went on";
    page->settle(300);
    EXPECT_FALSE(page->findShown("homeOfflineBanner"));
    EXPECT_FALSE(page->findShown("startUpRetryButton"));
}

INSTANTIATE_TEST_SUITE_P(Roads, HomeReconnectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LocalCopy" : "BackendOnly"; });

// With the parser reported down, the + button offers manual entry: "Manual entry"
// opens the manual form with the first expense category, "Dismiss" opens nothing.
TEST_F(HomePageTest, ParserDownOffersManualEntry) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    setRemoteFlag(QStringLiteral("ai_down"), true);
    CategoryDataStruct food;
    food.title = QStringLiteral("Food");
    food.id = newCategory(wallet, "Food");
    FFAppState::instance().setCategoryListExpense({food});

    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([] { return FFAppState::instance().aiInputDisabled(); }, 5000));
    const qsizetype depth = router->stack().size();

    home->openAddTransaction(true);  // from the coach mark: the chat's flag stays unset
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->dismiss();
    QCoreApplication::processEvents();
    EXPECT_EQ(router->stack().size(), depth) << "dismissed: nothing opens";
    EXPECT_FALSE(WalkthroughFlags::instance().walkthroughOpenedChat);

    page->click(page->findShown("addButton"));
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->answer(true);
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "AddTransactionManual"; }));
    EXPECT_TRUE(router->currentLocation().contains(QStringLiteral("Food"))) << router->currentLocation().toStdString();
}

// The parser up: the chat page opens, and from the coach mark it is told to show its tour.
TEST_F(HomePageTest, AddButtonOpensChatAndMarksTourFromCoachMark) {
    addProfile();
    newWallet("Main wallet");
    setRemoteFlag(QStringLiteral("ai_down"), false);
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    runTask(home->_openAddTransaction(true));
    EXPECT_EQ(router->top()->routeName(), QStringLiteral("AddTransactionChatMode"));
    EXPECT_TRUE(WalkthroughFlags::instance().walkthroughOpenedChat);
}

// A fling to the left shows the next month; a slow drag to 30 % springs back; "All Time"
// in the sheet stores 5 and leaves the dates alone.
TEST_F(HomePageTest, SwipeAndPeriodSheet) {
    addProfile();
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    FFAppState& s = FFAppState::instance();
    const QDateTime month = *s.selectedMonthState();
    // The chart's shimmer, which plays again when another period's rows show.
    KivoAnimationController& shimmer =
        home->homeAnimations().value(HomeAnimations::kTrendShimmer).value<AnimationInfo*>()->controller();
    ASSERT_TRUE(waitUntil([&] { return home->hasPeriodData(); }, 10000));
    shimmer.stop();
    shimmer.setValue(0);

    home->swipe()->onDragUpdate(-20);
    home->swipe()->onDragEnd(-400, 390);
    ASSERT_TRUE(waitUntil([&] { return !home->swipe()->isSwipeAnimating(); }, 3000));
    EXPECT_EQ(s.selectedMonthState()->date(), month.date().addMonths(1));
    EXPECT_EQ(home->swipe()->swipeOffset(), 0);
    EXPECT_TRUE(waitUntil([&] { return shimmer.running() || shimmer.value() > 0; }, 3000))
        << "the next month's rows did not start the shimmer";

    home->swipe()->onDragUpdate(-0.3 * 390);
    home->swipe()->onDragEnd(0, 390);
    page->settle(400);
    EXPECT_EQ(home->swipe()->swipeOffset(), 0) << "sprang back";
    EXPECT_EQ(s.selectedMonthState()->date(), month.date().addMonths(1)) << "the period stayed";

    const auto day = s.selectedDayState();
    const auto week = s.selectedWeekState();
    page->click(page->findShown("periodKindChip"));
    page->settle(300);
    QQuickItem* allTime = page->findShown("periodOption_5");
    ASSERT_TRUE(allTime);
    page->click(allTime);
    page->settle(300);
    EXPECT_EQ(s.homePageSelectedStats(), 5);
    EXPECT_EQ(PreferencesStore::instance().getInt(QStringLiteral("ff_homePageSelectedStats")), 5);
    EXPECT_EQ(s.selectedDayState(), day);
    EXPECT_EQ(s.selectedWeekState(), week);
    EXPECT_EQ(s.selectedMonthState()->date(), month.date().addMonths(1));
    EXPECT_FALSE(home->showDateChip());
    EXPECT_EQ(home->periodKindText(), QStringLiteral("All Time"));

    // All time never moves.
    home->swipe()->onDragEnd(-900, 390);
    page->settle(400);
    EXPECT_EQ(s.homePageSelectedStats(), 5);
    EXPECT_EQ(s.selectedMonthState()->date(), month.date().addMonths(1));
}

// The date chip opens the day and month pickers on the stored period: a picked day is
// stored at its first moment, a month on the profile's month-start day, and a dismissal
// changes nothing.
TEST_F(HomePageTest, DateChipPickersStorePicksAndIgnoreDismissals) {
    addProfile({{"month_start", 15}});
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    FFAppState& s = FFAppState::instance();

    s.setHomePageSelectedStats(1);
    s.setSelectedDayState(QDateTime(QDate(2025, 3, 4), QTime(9, 0)));
    page->settle(300);
    ViewDialogRequest* request = openDateChipPicker();
    ASSERT_TRUE(request);
    auto* day = qobject_cast<DayPickerDialogState*>(request->viewState());
    ASSERT_TRUE(day);
    EXPECT_EQ(day->monthLabel(), QStringLiteral("March 2025"));
    request->dismiss();
    page->settle(100);
    EXPECT_EQ(s.selectedDayState(), QDateTime(QDate(2025, 3, 4), QTime(9, 0))) << "closed without a day";
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    qobject_cast<DayPickerDialogState*>(request->viewState())->pick(2025, 3, 20);
    EXPECT_TRUE(waitUntil([&] { return s.selectedDayState() == QDateTime(QDate(2025, 3, 20), QTime(0, 0)); }));
    EXPECT_EQ(PreferencesStore::instance().getInt(QStringLiteral("ff_selectedDayState")),
              QDateTime(QDate(2025, 3, 20), QTime(0, 0)).toMSecsSinceEpoch());

    s.setHomePageSelectedStats(3);
    page->settle(100);
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    auto* month = qobject_cast<MonthPickerDialogState*>(request->viewState());
    ASSERT_TRUE(month);
    const QDateTime march15(QDate(month->shownYear(), 3, 15), QTime(0, 0));
    month->pick(2);  // March
    EXPECT_TRUE(waitUntil([&] { return s.selectedMonthState() == march15; })) << "the profile's month start";
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    request->dismiss();
    page->settle(100);
    EXPECT_EQ(s.selectedMonthState(), march15);
}

// The week and year choosers and the range sheet store their picks themselves; the
// chip shows them, and no notice stands in for any of them.
TEST_F(HomePageTest, DateChipChoosersStoreAWeekAYearAndARange) {
    addProfile();
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    FFAppState& s = FFAppState::instance();
    const auto stored = [](const char* key) { return PreferencesStore::instance().getInt(QString::fromLatin1(key)); };

    s.setHomePageSelectedStats(2);
    page->settle(100);
    ViewDialogRequest* request = openDateChipPicker();
    ASSERT_TRUE(request);
    auto* week = qobject_cast<WeekSelectionDropdownWidgetState*>(request->viewState());
    ASSERT_TRUE(week);
    week->_selectWeek(2025, 2, 3);
    const QDateTime february3(QDate(2025, 2, 3), QTime(0, 0));
    EXPECT_TRUE(waitUntil([&] { return home->dateChipText() == QStringLiteral("Feb 3 - Feb 9"); })) << home->dateChipText().toStdString();
    EXPECT_EQ(stored("ff_selectedWeekState"), february3.toMSecsSinceEpoch());

    s.setHomePageSelectedStats(4);
    s.setSelectedYearState(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    page->settle(100);
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    auto* year = qobject_cast<YearSelectionDropdownWidgetState*>(request->viewState());
    ASSERT_TRUE(year);
    year->_page(1);
    year->pick(0);
    EXPECT_TRUE(waitUntil([&] { return home->dateChipText() == QStringLiteral("2028"); })) << home->dateChipText().toStdString();
    EXPECT_EQ(stored("ff_selectedYearState"), QDateTime(QDate(2028, 1, 1), QTime(0, 0)).toMSecsSinceEpoch());

    s.setHomePageSelectedStats(6);
    page->settle(100);
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    request->dismiss();
    page->settle(100);
    EXPECT_EQ(stored("ff_selectedStartCustom"), std::nullopt) << "a dismissal stores nothing";
    request = openDateChipPicker();
    ASSERT_TRUE(request);
    auto* range = qobject_cast<SelectDateRangeWidgetState*>(request->viewState());
    ASSERT_TRUE(range);
    range->_tapDay(2025, 3, 5);
    range->_tapDay(2025, 3, 12);
    range->confirm();
    EXPECT_TRUE(waitUntil([&] { return home->dateChipText() == QStringLiteral("Mar 5 - Mar 12"); })) << home->dateChipText().toStdString();
    EXPECT_EQ(stored("ff_selectedStartCustom"), QDateTime(QDate(2025, 3, 5), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(stored("ff_selectedEndCustom"), QDateTime(QDate(2025, 3, 12), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "no notice";
}

// Several wallets: the toggle chip and the pill, which leaves only the current wallet.
TEST_F(HomePageTest, MultipleWalletModeAndPill) {
    addProfile();
    const qint64 a = newWallet("Cash");
    const qint64 b = newWallet("Bank");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->showMultipleWalletChip(); }, 10000));
    home->toggleMultipleWalletMode();
    EXPECT_TRUE(FFAppState::instance().multipleWalletMode());
    home->tapWalletCard(1);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList().size(), 2);
    EXPECT_EQ(home->multipleWalletPillText(), QStringLiteral("Viewing 2 wallets"));
    EXPECT_TRUE(page->findShown("multipleWalletPill"));
    EXPECT_FALSE(page->findShown("addButton"));
    page->click(page->findShown("multipleWalletPill"));
    EXPECT_FALSE(FFAppState::instance().multipleWalletMode());
    // The wallet that joined last became the current one.
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{b}) << "the current wallet";
    (void)a;

    FFAppState::instance().setCurrentWalletIdList({});
    home->periodSheetClosed();
    page->settle(100);
    EXPECT_TRUE(page->findShown("noWalletSelected"));
    EXPECT_FALSE(page->findShown("homePeriodSelector"));
}

// A user who has not finished the walkthrough sees the coach mark 850 ms after start;
// Skip writes walkthrough_completed, once per page.
TEST_F(HomePageTest, CoachMarkShowsAfterDelayAndSkipWritesOnce) {
    addProfile({{"walkthrough_completed", false}});
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->walkthroughPrepared());
    ASSERT_TRUE(waitUntil([&] { return home->walkthroughShown(); }, 3000));
    EXPECT_TRUE(page->findShown("coachMarkOverlay"));

    runTask(home->_completeWalkthrough());
    EXPECT_FALSE(home->walkthroughShown());
    EXPECT_TRUE(WalkthroughFlags::instance().walkthroughFinishedThisRun);
    auto completed = [&] {
        return backendRows(QStringLiteral("profile?id=eq.") + userId).first().toObject().value("walkthrough_completed");
    };
    EXPECT_EQ(completed(), QJsonValue(true));

    // Set back by hand: a second skip on the same page writes nothing.
    http->patch(QStringLiteral("/rest/v1/profile?id=eq.") + userId, {{"walkthrough_completed", false}}, token());
    runTask(home->_completeWalkthrough());
    EXPECT_EQ(completed(), QJsonValue(false));
}

// The reminder sheet open when the 850 ms have passed: the coach mark is not shown
// over it, as over a dialog.
TEST_F(HomePageTest, TheCoachMarkDoesNotShowOverTheReminderSheet) {
    FFAppState::instance().setAskedNotification(false);
    addProfile({{"walkthrough_completed", false}});
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome(false);
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([] {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view && qobject_cast<SetNotificationWidgetState*>(view->viewState());
    }, 10000));
    ASSERT_TRUE(home->walkthroughPrepared());
    page->settle(HomePageWidgetState::kWalkthroughDelayMs + 400);
    EXPECT_FALSE(home->walkthroughShown());
    EXPECT_FALSE(page->findShown("coachMarkOverlay"));
    AppPresenter::instance().currentView()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return home->startUpDone(); }, 10000));
}

// The import offer and the reminder sheet both due at start: one opens after the
// other closes, never one over the other.
TEST_F(HomePageTest, TheImportOfferAndTheReminderSheetComeOneAfterTheOther) {
    FFAppState::instance().setAskedNotification(false);
    ImportFeature::install(nullptr);  // the real offer
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    addEntry("Coffee", 4.5, wallet, newCategory(wallet, "Food"));
    HomePageWidgetState* home = openHome(false);
    ASSERT_TRUE(home);
    AppPresenter& presenter = AppPresenter::instance();
    auto openViews = [&] {
        int open = 0;
        for (ViewDialogRequest* v : presenter.findChildren<ViewDialogRequest*>()) open += v->closed() ? 0 : 1;
        return open;
    };
    int most = 0;
    QStringList kinds;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(waitUntil([&] {
            most = std::max(most, openViews());
            return presenter.currentView() != nullptr;
        }, 15000)) << "round " << round;
        // Time for the other prompt to pile on, were it going to.
        page->settle(1500);
        most = std::max(most, openViews());
        QObject* state = presenter.currentView()->viewState();
        kinds << (qobject_cast<SetNotificationWidgetState*>(state) ? "reminder" : "import");
        presenter.currentView()->dismiss();
    }
    EXPECT_EQ(most, 1);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, QStringList({"import", "reminder"}));
    ASSERT_TRUE(waitUntil([&] { return home->startUpDone(); }, 10000));
}

// The streak job writes the count back, 0 once the streak has lapsed.
TEST_F(HomePageTest, StreakJobWritesCountOrZero) {
    addProfile({{"streak_count", 6}, {"last_log_time", QDateTime::currentDateTime().addDays(-4).toString(Qt::ISODate)}});
    newWallet("Main wallet");
    ASSERT_TRUE(openHome());
    EXPECT_EQ(backendRows(QStringLiteral("profile?id=eq.") + userId).first().toObject().value("streak_count").toInt(), 0);
}

// The promotion switch of the backend table turns the promotion on; a tap on the card
// opens the install link of the build's settings outside the app.
TEST_F(HomePageTest, CrossAppPromotionFollowsRemoteRowAndOpensTheInstallLink) {
    BuildSettings settings = BuildSettings::instance();
    settings.crossAppPromoUrl = QStringLiteral("https://travel.example.test/install");
    BuildSettings::install(settings);
    RecordingUrlOpener opened;
    UrlOpener::install(&opened);
    addProfile();
    newWallet("Main wallet");
    setRemoteFlag(QStringLiteral("cross_app_promo_homepage"), true);
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_TRUE(waitUntil([&] { return home->crossAppPromoEnabled(); }));
    EXPECT_FALSE(FFAppState::instance().aiInputDisabled()) << "no ai_down row: the parser counts as up";
    page->settle(300);
    QQuickItem* card = page->findShown(QStringLiteral("crossAppPromo"));
    ASSERT_TRUE(card);
    page->click(card);
    EXPECT_EQ(opened.openedUrls(), QStringList{settings.crossAppPromoUrl});
    settings.crossAppPromoUrl.clear();
    BuildSettings::install(settings);
    page->click(card);
    EXPECT_EQ(opened.openedUrls().size(), 1) << "no link in the settings: nothing opens";
    UrlOpener::install(nullptr);
}

// The sheet on its own: the kind is stored, the dates and a stored custom range stay.
TEST_F(HomePageTest, PeriodSheetStoresOnlyTheKind) {
    FFAppState& s = FFAppState::instance();
    s.setHomePageSelectedStats(9);
    HomePageStateSelectionWidgetState sheet;
    EXPECT_EQ(sheet.selectedKind(), 9) << "no card is marked";
    const auto start = s.selectedStartCustom();
    sheet.choose(6);
    EXPECT_EQ(s.homePageSelectedStats(), 6);
    EXPECT_EQ(s.selectedStartCustom(), start);
    sheet.choose(0);
    EXPECT_EQ(s.homePageSelectedStats(), 6) << "an index outside 1 to 6 changes nothing";
}

// The milestones chip carries the running streak (a lapsed one is not shown: 0).
TEST_F(HomePageTest, MilestonesChipShowsTheRunningStreak) {
    const QString yesterday = QDateTime::currentDateTime().addDays(-1).toUTC().toString(Qt::ISODateWithMs);
    addProfile({{"streak_count", 3}, {"highest_streak", 8}, {"last_log_time", yesterday}});
    newWallet("Main wallet");
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_TRUE(waitUntil([&] { return home->streakCount() == 3; }, 5000));
    QQuickItem* count = page->findShown(QStringLiteral("streakCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->property("text").toString(), "3");
    screenshot(QStringLiteral("home-streak-chip.png"));
}
