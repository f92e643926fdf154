/*
 * Checks the bank strip of the transactions tab against a real backend process with a test bank:
 * its label, its visibility, the message after a check and the rows that arrive in the wallet. The
 * state object does the work and the QML item shows it. Tests load the connections first and then
 * start a check, either with checkBank(), which returns while the check runs, or by running
 * _syncBankConnections() to its end.
 */
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/bank_sync_strip_state.h"
#include "app_state.h"
#include "bank_backend_fixture.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/bank_connect_strings.h"
#include "l10n/bank_strip_strings.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "test_bank_link.h"

// The transactions tab's bank strip over dovra-backend's test bank: the demo user's first
// wallet linked without history, the wallet on view, the feature switched on.
class BankSyncStripTest : public BankBackendTest {
protected:
    void SetUp() override {
        BankBackendTest::SetUp();
        if (HasFatalFailure()) return;
        connectTestBank(*http, wallet, demo);
        FFAppState::instance().setCurrentWalletIdList({wallet});
        switchBankSync(true);
        AppPresenter::install(new AppPresenter(nullptr));
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        BankBackendTest::TearDown();
    }
    // The strip as the tab shows it, its connections loaded.
    void showStrip() {
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/BankSyncStrip.qml"),
                             {{QStringLiteral("stripState"), QVariant::fromValue(&strip)}, {QStringLiteral("width"), 358}}))
            << qml.errors().toStdString();
        // The item is loaded first and the connections after it, so the strip becomes visible
        // through a change of state.
        runTask(strip._loadBankConns());
        ASSERT_TRUE(strip.visible());
    }
    // Grabbed as it stands: a check in flight is not let finish first.
    void shot(const QString& name) {
        const QString path = testScreenshotPath(QStringLiteral("bank_strip/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(qml.window()->grabWindow().save(path));
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    // Declared before qml on purpose: members are destroyed in reverse order, so the QML item goes
    // before the state it points to.
    BankSyncStripState strip;
    QmlTestHelper qml;
};

TEST_F(BankSyncStripTest, ACheckBringsInTheMonthAndASecondWithinTheMinuteIsToldWhenToTry) {
    showStrip();
    EXPECT_EQ(strip.label(), BankStripStrings::bankConnected()) << "never synced";
    shot("strip_connected_en");

    const int before = walletInputs();
    // Returns while the check is in flight, which lets the lines below look at the syncing state.
    strip.checkBank();
    EXPECT_TRUE(strip.syncing());
    EXPECT_EQ(strip.label(), BankConnectStrings::syncingNow());
    EXPECT_FALSE(qml.findShown("bankSyncStripCheck")) << "no second check while one runs";
    shot("strip_syncing_en");
    ASSERT_TRUE(waitUntil([&] { return !strip.syncing(); }, 60000));
    const int imported = walletInputs() - before;
    // The number of imported rows is measured, not fixed, so the expected message follows from it:
    // 0, 1 or more.
    const QString expected = imported == 0   ? BankStripStrings::upToDate()
                             : imported == 1 ? BankStripStrings::oneFromBank()
                                             : BankStripStrings::manyFromBank(imported);
    EXPECT_EQ(toast(), expected);
    EXPECT_TRUE(strip.latestSync()) << "the reload after the check brings its time";
    EXPECT_TRUE(strip.label().startsWith(QStringLiteral("Bank updated "))) << strip.label().toStdString();
    shot("strip_updated_en");

    runTask(strip._syncBankConnections(), 60000);
    EXPECT_TRUE(toast().startsWith(QStringLiteral("Just checked. Try again in "))) << toast().toStdString();
    // The refused second check must not add rows.
    EXPECT_EQ(walletInputs() - before, imported);
}

TEST_F(BankSyncStripTest, SwitchedOffTheStripLoadsNothingAndAButtonTapDoesNothing) {
    switchBankSync(false);
    runTask(strip._loadBankConns());
    EXPECT_FALSE(strip.visible());
    // Called directly, past the hidden button: the switch has to hold in the state as well.
    runTask(strip._syncBankConnections());
    EXPECT_TRUE(toast().isEmpty());
}

// No manual check left today.
class BankSyncStripCappedTest : public BankSyncStripTest {
protected:
    std::vector<std::pair<const char*, const char*>> bankSettings() const override {
        // With zero syncs a day the very first check already meets the cap.
        return {{"DOVRA_BACKEND_BANK_DAILY_SYNCS", "0"}};
    }
};

TEST_F(BankSyncStripCappedTest, TheDailyCapIsToldAndAnUnreachableBankToo) {
    useLook("vi", KivoTheme::ThemeMode::Dark);
    showStrip();
    shot("strip_connected_vi_dark");
    strip.checkBank();
    shot("strip_syncing_vi_dark");
    ASSERT_TRUE(waitUntil([&] { return !strip.syncing(); }, 60000));
    EXPECT_EQ(toast(), BankStripStrings::usedTodaysChecks());

    // Every connection failed: said as such, not as a wait.
    backend.stop();
    // The strip keeps the connections loaded before the stop, so there is still something to check
    // and each call fails.
    runTask(strip._syncBankConnections(), 90000);
    EXPECT_EQ(toast(), BankConnectStrings::couldNotReachBank());
    EXPECT_FALSE(strip.syncing());
    EXPECT_TRUE(strip.visible()) << "a failed reload keeps the strip";
}
