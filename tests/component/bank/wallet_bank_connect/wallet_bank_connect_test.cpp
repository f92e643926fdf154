/*
 * Covers the sheet that manages a wallet's bank connection, from the texts on its tile to syncing,
 * importing history, disconnecting and reviewing categories. The tile's rules are checked on
 * hand-made rows; the rest runs against a backend where the wallet is already connected. A typical
 * test opens the sheet, starts one of its tasks, looks at the state while the task is in flight,
 * runs it to its end and dismisses the sheet. The sheet's own coroutine writes to the fixture, so
 * it has to end before the test does.
 */
#include <gtest/gtest.h>

#include "app_state.h"
#include "bank_backend_fixture.h"
#include "component/bank/bank_sync_promo/bank_sync_promo_card_state.h"
#include "component/bank/wallet_bank_connect/bank_connection_tile.h"
#include "component/bank/wallet_bank_connect/category_review_state.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/bank_connect_strings.h"
#include "l10n/category_review_strings.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "test_bank_link.h"

TEST(BankConnectionTileTest, TheTitleIsTheBanksNameAndTheNumbersLastFour) {
    // The dots stand before at most four final digits: "123456789" ends as 6789, and "12" is shown
    // whole. Without a number the dots go too, without a bank name so does the space before them,
    // and with both empty the title is empty.
    const struct {
        QJsonValue bank, number;
        const char* title;
    } cases[] = {
        {"Demo Bank", "123456789", "Demo Bank ····6789"},
        {"Demo Bank", "1234", "Demo Bank ····1234"},
        {"Demo Bank", "12", "Demo Bank ····12"},
        {"Demo Bank", QJsonValue::Null, "Demo Bank"},
        {QJsonValue::Null, "987654", "····7654"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const BankConnectionRow row(QJsonObject{{"id", 1}, {"fi_name", c.bank}, {"account_number", c.number}});
        EXPECT_EQ(BankConnectionTile::label(row), QString::fromUtf8(c.title));
    }
}

TEST(BankConnectionTileTest, OnlyAnActiveConnectionWithoutHistoryOffersTheImportAndAPausedOneShowsNoFreshness) {
    const QString synced = QStringLiteral("2026-01-01T09:00:00Z");
    const BankConnectionRow fresh(QJsonObject{{"id", 1}, {"status", "active"}, {"last_sync", synced}});
    // Differs from the fresh row in having a backfill_cursor, and that is what withdraws the
    // import offer.
    const BankConnectionRow imported(
        QJsonObject{{"id", 2}, {"status", "active"}, {"backfill_cursor", synced}, {"last_sync", synced}});
    const BankConnectionRow paused(QJsonObject{{"id", 3}, {"status", "login_required"}, {"last_sync", synced}});
    const BankConnectionRow other(QJsonObject{{"id", 4}, {"status", "suspended"}});
    EXPECT_TRUE(BankConnectionTile::importOffer(fresh));
    EXPECT_FALSE(BankConnectionTile::importOffer(imported));
    EXPECT_FALSE(BankConnectionTile::importOffer(paused));
    EXPECT_FALSE(BankConnectionTile::importOffer(other));
    // The paused row does have a last sync, so it is the status that hides the freshness here, not
    // a missing time.
    EXPECT_FALSE(BankConnectionTile::freshness(paused, false));
    EXPECT_TRUE(BankConnectionTile::freshness(fresh, false)->startsWith("Updated "));
    // A running sync takes the place of the last sync time; the second argument says whether one
    // is running.
    EXPECT_EQ(BankConnectionTile::freshness(fresh, true), BankConnectStrings::syncingNow());
    EXPECT_FALSE(BankConnectionTile::freshness(other, false)) << "never synced";
}

// The sheet of a wallet that already has a connection, over dovra-backend's test bank
// with no manual sync left today and its admin calls.
class WalletBankConnectTest : public BankBackendTest {
protected:
    std::vector<std::pair<const char*, const char*>> bankSettings() const override {
        // With no manual sync allowed per day, the very first one already meets the limit.
        return {{"DOVRA_BACKEND_BANK_DAILY_SYNCS", "0"}};
    }
    void SetUp() override {
        BankBackendTest::SetUp();
        if (HasFatalFailure()) return;
        // Connects the wallet before any sheet opens. It needs the client, wallet and token that
        // the base set-up provides.
        connection = connectTestBank(*http, wallet, demo);
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        BankBackendTest::TearDown();
    }
    // Opens the sheet and returns once it has loaded. The wait is an EXPECT, so after a timeout
    // the result can be null, which is why callers assert it first.
    WalletBankConnectWidgetState* openSheet() {
        done = false;
        // The fixture is passed as a parameter, not captured. A parameter is copied into the
        // coroutine's frame, while captures belong to the lambda object, which is gone at the end
        // of this statement although the coroutine is still waiting for the sheet to close.
        opened = [](WalletBankConnectTest* test) -> QCoro::Task<void> {
            // Bound first: a lambda inside a co_await expression is destroyed twice.
            const auto loading = [test](bool on) { test->loadingCalls.push_back(on); };
            co_await showWalletBankConnect(test->wallet, QStringLiteral("Main"), loading);
            test->done = true;
        }(this);
        WalletBankConnectWidgetState* sheet = nullptr;
        // The sheet is read again on every round, because the current view may at first be missing
        // or still loading.
        EXPECT_TRUE(waitUntil([&] {
            ViewDialogRequest* view = AppPresenter::instance().currentView();
            sheet = view ? qobject_cast<WalletBankConnectWidgetState*>(view->viewState()) : nullptr;
            return sheet && !sheet->loading();
        }, 20000));
        return sheet;
    }
    void shot(const QString& name) {
        qml.settle(300);
        shotNow(name);
    }
    // Grabbed as it stands: a call in flight is not let finish first.
    void shotNow(const QString& name) {
        const QString path = testScreenshotPath(QStringLiteral("bank_connect/") + name + QStringLiteral(".png"));
        // Grabs the window without settling first, which is what keeps a running sync or import
        // visible in the picture.
        ASSERT_TRUE(qml.window()->grabWindow().save(path));
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    QmlTestHelper qml;
    qint64 connection = 0;
    bool done = false;
    std::vector<bool> loadingCalls;
    QCoro::Task<void> opened;
};

TEST_F(WalletBankConnectTest, AConnectedWalletOpensTheSheetAtOnceAndTheDailyCapStaysOnTheTile) {
    WalletBankConnectWidgetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    // The loading callback was switched on for the lookup and off again by the time the sheet is
    // ready, so the caller's spinner does not stay behind it.
    EXPECT_EQ(loadingCalls, (std::vector<bool>{true, false}));
    ASSERT_EQ(sheet->connections().size(), 1);
    EXPECT_EQ(sheet->subtitle(), BankConnectStrings::oneBankSubtitle());
    EXPECT_EQ(qml.findShown("bankSheetContinue"), nullptr) << "one bank per wallet";

    // A QCoro task runs at once up to its first suspension, so the sync is already marked as
    // running on the next line, before runTask() waits for it.
    QCoro::Task<void> sync = sheet->_syncNow(connection);
    EXPECT_TRUE(sheet->anySyncing());
    shotNow("sheet_syncing_en");
    runTask(std::move(sync));
    // Reaching the limit leaves its message on the sheet and also ends the syncing mark, so the
    // tile does not stay busy.
    EXPECT_EQ(sheet->syncMessage(), BankConnectStrings::dailyLimit());
    EXPECT_FALSE(sheet->anySyncing());
    shot("sheet_daily_cap_en");

    AppPresenter::instance().currentView()->dismiss();
    // Waits for the coroutine started by openSheet(), which still has done to set on this fixture.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(loadingCalls.back(), false);
}

// While the history comes in, the tile offers no second import, and a tap on it
// (a stale frame) starts none.
TEST_F(WalletBankConnectTest, AConnectionWhoseHistoryIsComingInOffersNoSecondImport) {
    WalletBankConnectWidgetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tiles().first().toMap().value("importOffer").toBool()) << "linked without history";
    // The history's first chunk takes its time at the bank.
    ASSERT_EQ(http->admin("POST", "/admin/v1/faults",
                          {{"path", "/functions/v1/cas-sync-v1"}, {"delay_ms", 2000}, {"times", 1}}, kAdminToken)
                  .status,
              204);
    // Starts the import and leaves it in flight. The two seconds of delay, which apply to one call
    // only, are the time in which the checks below see the sheet at work.
    QCoro::Task<void> backfill = sheet->_runBackfill(connection);
    ASSERT_TRUE(sheet->backfilling());
    EXPECT_FALSE(sheet->tiles().first().toMap().value("importOffer").toBool());
    // Gives QML a moment to follow the changed state; 100 ms is well within the delay, so the
    // import is still running.
    qml.settle(100);
    EXPECT_EQ(qml.findShown("bankTileImport"), nullptr);
    EXPECT_TRUE(qml.findShown("bankBackfillPanel"));
    shotNow("sheet_backfilling_en");
    QCoro::Task<void> second = sheet->_importNow(connection);
    // Ready without any waiting means that the call returned before its first suspension, so it
    // neither asked the backend nor opened anything.
    EXPECT_TRUE(second.isReady()) << "refused at once";
    EXPECT_EQ(AppPresenter::instance().currentView()->viewState(), sheet) << "no review opened";
    // Lets the first import finish, so the refused second one is shown not to have disturbed it.
    runTask(std::move(backfill), 60000);
    EXPECT_FALSE(sheet->backfilling());
    AppPresenter::instance().currentView()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return done; }));
}

TEST_F(WalletBankConnectTest, APausedConnectionOffersReconnectAndNoSync) {
    // Changes the status on the backend before the sheet opens, so the sheet reads it during its
    // normal load.
    ASSERT_EQ(http->admin("POST", "/admin/v1/bank-connection-status",
                          {{"connection_id", connection}, {"status", "login_required"}}, kAdminToken)
                  .status,
              204);
    const struct {
        const char* language;
        KivoTheme::ThemeMode mode;
        const char* look;
    } looks[] = {{"en", KivoTheme::ThemeMode::Light, "en"}, {"vi", KivoTheme::ThemeMode::Dark, "vi_dark"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.language);
        useLook(look.language, look.mode);
        // Each round reuses the members done and opened. The wait at the end of the loop makes
        // sure the previous sheet has finished before they are overwritten.
        WalletBankConnectWidgetState* sheet = openSheet();
        ASSERT_TRUE(sheet);
        const QVariantMap tile = sheet->tiles().first().toMap();
        EXPECT_TRUE(tile.value("loginRequired").toBool());
        EXPECT_FALSE(tile.value("importOffer").toBool());
        EXPECT_TRUE(tile.value("freshness").toString().isEmpty());
        ASSERT_TRUE(qml.findShown("bankTileReconnect"));
        EXPECT_EQ(qml.findShown("bankTileSyncNow"), nullptr);
        shot(QStringLiteral("sheet_login_required_") + look.look);

        // The review over the sheet; dismissed, it answers no and the sheet comes back.
        QCoro::Task<bool> review = sheet->_reviewCategories();
        // The sheet itself is a current view too, so the wait checks the type of the state and
        // goes on only when the review lies on top.
        ASSERT_TRUE(waitUntil([&] {
            ViewDialogRequest* view = AppPresenter::instance().currentView();
            return view && qobject_cast<CategoryReviewState*>(view->viewState());
        }, 20000));
        shot(QStringLiteral("review_") + look.look);
        AppPresenter::instance().currentView()->dismiss();
        EXPECT_FALSE(runTask(std::move(review)));
        ASSERT_TRUE(AppPresenter::instance().currentView());
        // The same state object as before, so the sheet was kept under the review and not opened
        // anew.
        EXPECT_EQ(AppPresenter::instance().currentView()->viewState(), sheet);

        AppPresenter::instance().currentView()->dismiss();
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
}

TEST_F(WalletBankConnectTest, AFailedDisconnectIsToldAndFreesTheTile) {
    WalletBankConnectWidgetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    // Stopped only now, because the sheet needed the backend to load its connection.
    backend.stop();  // the backend does not answer: not a refusal of the bank's
    CategoryReviewState review(wallet);
    runTask(review.load());
    EXPECT_TRUE(review.lookupFailed()) << "a failed lookup offers a retry, not an empty wallet";

    QCoro::Task<void> removal = sheet->_disconnect(connection);
    // Disconnecting asks the user first. The task hangs on that question, so the dialog must be
    // there before it can be answered.
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->answer(true);
    runTask(std::move(removal), 90000);
    // The tile must be released on failure as well; otherwise the user could not try again.
    EXPECT_FALSE(sheet->busy());
    EXPECT_EQ(toast(), BankConnectStrings::disconnectFailed());
    AppPresenter::instance().currentView()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return done; }));
}

TEST_F(WalletBankConnectTest, TheReviewRefusesATitleTheWalletHasOfThatTypeAndCountsTheUsersRules) {
    CategoryReviewState review(wallet);
    runTask(review.load());
    ASSERT_FALSE(review.lookupFailed());
    ASSERT_FALSE(review.expense().isEmpty());
    const QString taken = review.expense().first().toMap().value("title").toString();
    // Both sizes are taken before anything is added, so the checks do not depend on how many
    // categories the wallet starts with.
    const qsizetype expenses = review.expense().size();
    const qsizetype incomes = review.income().size();
    CategoryDataStruct again;
    // The same title in another dress: "Food", for example, becomes "  food  ". It must still
    // count as taken, so the comparison ignores outer spaces and letter case.
    again.title = QStringLiteral("  ") + taken.toLower() + QStringLiteral("  ");
    runTask(review.addCategory(QStringLiteral("Expense"), again));
    EXPECT_EQ(toast(), CategoryReviewStrings::duplicate());
    EXPECT_EQ(review.expense().size(), expenses);

    runTask(review.addCategory(QStringLiteral("Income"), again));
    ASSERT_EQ(review.income().size(), incomes + 1) << "the same title is new as income";
    // Accepted, the title loses its outer spaces but keeps its lower case, and the new entry goes
    // to the end of the list.
    EXPECT_EQ(review.income().last().toMap().value("title").toString(), taken.toLower());

    // Compared as a difference, so rules the user may already have do not matter. The rule goes
    // straight to the backend, and the new count is read from there, not from the review loaded
    // earlier.
    const int rules = review.ruleCount();
    http->insert("categorisation_rule", {{"user_id", userId}, {"rules", "Grab should be Transportation"}}, demo);
    EXPECT_EQ(runTask(CategoryReviewState::loadRuleCount()), rules + 1);
}

TEST_F(WalletBankConnectTest, AnActiveConnectionInAnyWalletHidesThePromotionForGood) {
    FFAppState::install(nullptr);
    switchBankSync(true);
    BankSyncPromoCardState card;
    // The lookup must find the connection although it belongs to a different wallet than the
    // card's.
    card.setWalletId(wallet + 1000);  // another wallet than the connected one
    card.setCurrencyCode(QStringLiteral("VND"));
    card.setProfileCreatedAt(QDateTime::currentDateTimeUtc().addDays(-8));
    // Shows that the card qualifies before the lookup. Without this, the card might be hidden at
    // the end for some other reason than the connection.
    ASSERT_TRUE(card._eligible());
    card.start();
    // The mark is kept in the app state, not in the card, so cards created later are hidden by it
    // too.
    ASSERT_TRUE(waitUntil([] { return FFAppState::instance().bankSyncPromoDone(); }, 10000));
    EXPECT_FALSE(card.ready());
    EXPECT_FALSE(card.shown());
    // Drops the app state with its "done" mark, which would otherwise hide the card in tests that
    // follow.
    FFAppState::install(nullptr);
}
