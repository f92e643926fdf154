/*
 * Drives the bank connect sheet from opening to end. The fixture points the build settings at the
 * test host, shortens the polling delay, installs a presenter and loads a QML harness. A test then
 * starts the sheet as a coroutine and follows it by asking which state type the presenter's
 * current view holds. The bank's page is operated by script, and the app's own views by clicks on
 * named items or direct calls on their state. Each opening must end before the presenter is taken
 * away, so the tests wait for done and TearDown closes what is left.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "bank_backend_fixture.h"
#include "component/bank/wallet_bank_connect/bank_account_picker_state.h"
#include "component/bank/wallet_bank_connect/category_review_state.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "l10n/bank_connect_strings.h"
#include "platform/web_view/web_view_controller.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "test_bank_link.h"

// A wallet's bank connect sheet over dovra-backend's test bank on the loopback, with the
// real web view for the bank's pages (link and removal) and the sheets offscreen.
class WalletBankConnectWebTest : public BankBackendTest {
protected:
    std::vector<std::pair<const char*, const char*>> bankSettings() const override {
        // The callback's host is the one SetUp puts into webHost, so the two have to change
        // together. The removal delay of 1500 ms is several times the 200 ms poll delay set there.
        return {{"DOVRA_BACKEND_BANK_CALLBACK", "https://app.test/cas_callback"},
                {"DOVRA_BACKEND_BANK_DISCONNECT_OTP", "1"},
                {"DOVRA_BACKEND_BANK_REMOVAL_DELAY_MS", "1500"}};
    }
    void SetUp() override {
        BankBackendTest::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failed base SetUp
        // would otherwise carry on here.
        if (HasFatalFailure()) return;
        BuildSettings settings = BuildSettings::instance();
        settings.webHost = QStringLiteral("app.test");
        BuildSettings::install(settings);
        // Ignores the wait that is asked for and uses 200 ms each time. The function is reached
        // through a static call and outlives the test, which is why TearDown sets it again.
        WalletBankConnectWidgetState::pollDelay() = [](int) { return delayMs(200); };
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        // A failed test leaves its sheets open: close them so the opening ends.
        waitUntil([&] {
            // One view is dismissed per check, because closing one may bring up the next. A test
            // that never opened the sheet passes the condition on the first check.
            if (ViewDialogRequest* view = AppPresenter::instance().currentView()) view->dismiss();
            return done || !sheetOpened;
        }, 10000);
        // Honours the requested milliseconds again, so a later test doesn't inherit the fixed 200
        // ms.
        WalletBankConnectWidgetState::pollDelay() = [](int ms) { return delayMs(ms); };
        AppPresenter::install(nullptr);
        BankBackendTest::TearDown();
    }

    // Null both when nothing is shown and when the current view's state has another type, so it
    // can also show that a given sheet is not up.
    template <typename State>
    State* shownState() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<State*>(view->viewState()) : nullptr;
    }
    // A timeout is recorded as a non-fatal failure and null is returned, so callers assert the
    // pointer before they use it.
    template <typename State>
    State* waitForState(int timeoutMs = 20000) {
        EXPECT_TRUE(waitUntil([&] { return shownState<State>() != nullptr; }, timeoutMs));
        return shownState<State>();
    }
    // Opens the sheet as the bank row does; `done` turns true when it has ended.
    void openSheet() {
        sheetOpened = true;
        // The fixture is passed as an argument and not captured: arguments are copied into the
        // coroutine's frame, while captures would live in this temporary lambda, gone before the
        // coroutine resumes.
        opened = [](WalletBankConnectWebTest* test) -> QCoro::Task<void> {
            // Bound first: a lambda inside a co_await expression is destroyed twice.
            const auto loading = [test](bool on) { test->loadingCalls.push_back(on); };
            co_await showWalletBankConnect(test->wallet, QStringLiteral("Main"), loading);
            test->done = true;
        }(this);
    }
    // Follows the bank page's Continue once it has loaded.
    void continueOnBanksPage() {
        ASSERT_TRUE(waitUntil([&] { return qml.findShown("casLinkWebView") != nullptr; }, 20000));
        QObject* view = qml.findShown("casLinkWebView");
        // Both conditions must hold before the script runs, since the continue element can only be
        // clicked once the page has it.
        ASSERT_TRUE(waitUntil(
            [&] { return view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool(); }, 30000));
        auto* controller = view->property("controller").value<WebViewController*>();
        // The zero timeout puts the click after the script has returned, so a click that leaves
        // the page doesn't cut off the evaluation being awaited.
        runTask(controller->evaluate("setTimeout(() => document.getElementById('continue').click(), 0)"));
    }
    void shot(const QString& name) {
        qml.settle(400);
        shotNow(name);
    }
    // Grabbed as it stands: work in flight is not let finish first.
    void shotNow(const QString& name) {
        const QString path = testScreenshotPath(QStringLiteral("bank_connect/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(qml.window()->grabWindow().save(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    QmlTestHelper qml;
    bool sheetOpened = false;
    bool done = false;
    std::vector<bool> loadingCalls;
    QCoro::Task<void> opened;
};

TEST_F(WalletBankConnectWebTest, AFirstLinkGoesThroughTheBanksPageAndThePickerAndBringsInThreeMonths) {
    const int seeded = walletInputs();
    openSheet();
    continueOnBanksPage();
    BankAccountPickerState* picker = waitForState<BankAccountPickerState>();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(shownState<WalletBankConnectWidgetState>()) << "no sheet before an account is chosen";
    ASSERT_EQ(picker->accounts().size(), 2);
    EXPECT_TRUE(picker->importHistory()) << "the last three months are on at first";
    EXPECT_TRUE(picker->explanation().contains("Main"));
    shot("picker_en");
    qml.click(QStringLiteral("historyLastThreeMonths"));
    qml.click(QStringLiteral("bankPickerContinue"));
    ASSERT_TRUE(waitForState<CategoryReviewState>());
    shot("review_en");
    qml.click(QStringLiteral("categoryReviewStart"));

    WalletBankConnectWidgetState* sheet = waitForState<WalletBankConnectWidgetState>();
    ASSERT_TRUE(sheet) << AppPresenter::instance().currentView()->viewState()->metaObject()->className();
    // The start of the import is awaited before its end. Waiting only for backfilling to be false
    // could succeed before the import had begun, and the counts below would be read too early.
    ASSERT_TRUE(waitUntil([&] { return sheet->backfilling(); }, 20000));
    AppPresenter::instance().finishToast(AppPresenter::instance().toastId());  // it would hide the panel
    shotNow("sheet_backfill_en");  // the test bank's three months come in well within a second
    ASSERT_TRUE(waitUntil([&] { return !sheet->backfilling(); }, 60000));
    ASSERT_EQ(sheet->connections().size(), 1);
    EXPECT_GT(walletInputs(), seeded) << "the history reached the wallet";
    EXPECT_EQ(walletInputs("&category_id=is.null"), 0) << "every imported row was filed";
    EXPECT_TRUE(loadingCalls.front());
    EXPECT_FALSE(loadingCalls.back());

    // A manual sync reports its result; a second within the minute is told when to try.
    const qint64 connection = sheet->connections().first().id();
    runTask(sheet->_syncNow(connection));
    // Two outcomes are accepted, as the bank may or may not have something new: a message such as
    // "3 new transactions added." on the sheet, or no message and the up-to-date toast.
    const bool reported = QRegularExpression("^(1 new transaction|\\d+ new transactions) added\\.$")
                              .match(sheet->syncMessage())
                              .hasMatch() ||
                          (sheet->syncMessage().isEmpty() && toast() == BankConnectStrings::upToDate());
    EXPECT_TRUE(reported) << sheet->syncMessage().toStdString() << " / " << toast().toStdString();
    shot("sheet_active_en");
    runTask(sheet->_syncNow(connection));
    EXPECT_TRUE(toast().startsWith("Just synced. Try again in ")) << toast().toStdString();
    EXPECT_FALSE(sheet->anySyncing());

    // A removal the bank confirms on its own page: polled until the tile is gone.
    QCoro::Task<void> removal = sheet->_disconnect(connection);
    // The removal is held as a pending task because it stops at a confirmation dialog. Passing it
    // to runTask before the answer below would wait for a reply that nobody gives.
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->answer(true);
    runTask(std::move(removal), 60000);
    EXPECT_TRUE(sheet->connections().isEmpty());
    EXPECT_EQ(toast(), BankConnectStrings::unlinked());
    EXPECT_FALSE(sheet->busy());
    // Unlinking the last account leaves the sheet open, so it is dismissed here to let the opening
    // finish.
    AppPresenter::instance().currentView()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(walletBankConnectOpening());
}

TEST_F(WalletBankConnectWebTest, ClosingTheBanksPageEndsWithoutASheetOrAMessage) {
    openSheet();
    ASSERT_TRUE(waitUntil([&] { return qml.findShown("bankLinkClose") != nullptr; }, 20000));
    // This call gets no loading callback, so the single true and false pair expected below comes
    // from the first opening alone.
    runTask(showWalletBankConnect(wallet));  // a second opening meanwhile does nothing at once
    qml.click(QStringLiteral("bankLinkClose"));
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    EXPECT_TRUE(toast().isEmpty());
    EXPECT_EQ(loadingCalls, (std::vector<bool>{true, false}));
}

TEST_F(WalletBankConnectWebTest, StartingFromTodayLinksWithoutHistoryAndOffersTheImportInVietnameseAndDark) {
    useLook("vi", KivoTheme::ThemeMode::Dark);
    const int seeded = walletInputs();
    openSheet();
    continueOnBanksPage();
    ASSERT_TRUE(waitForState<BankAccountPickerState>());
    qml.click(QStringLiteral("historyStartToday"));
    shot("picker_vi_dark");
    qml.click(QStringLiteral("bankPickerContinue"));
    WalletBankConnectWidgetState* sheet = waitForState<WalletBankConnectWidgetState>();
    ASSERT_TRUE(sheet);
    // Waits for the link to be finished as well as listed, so the checks below don't read a sheet
    // that is still working.
    ASSERT_TRUE(waitUntil([&] { return !sheet->busy() && sheet->connections().size() == 1; }, 20000));
    EXPECT_FALSE(sheet->backfilling());
    EXPECT_TRUE(sheet->tiles().first().toMap().value("importOffer").toBool());
    EXPECT_EQ(walletInputs(), seeded) << "no history without asking";
    shot("sheet_import_offer_vi_dark");
    AppPresenter::instance().currentView()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return done; }));
}
