/*
 * Tests the wallet chip row as a state object over real wallets, its scroll arithmetic alone, and
 * its QML form in a host page. A row takes lists while it is active and checks the selected id
 * against them; when the id is not listed it falls back, first to the app state's current wallet,
 * then to the first chip. Fallbacks and taps both reach the owner through the changed signal, so
 * the tests count and read that signal. The current wallet lives in the shared app state, which
 * the fallback test sets before it makes the row.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "sync_backend_fixture.h"
#include "app_state.h"
#include "component/wallet/wallet_picker_row/wallet_picker_row_state.h"
#include "event_loop.h"
#include "qml_test_helper.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"

namespace {

// The row over the signed-in user's wallets on a real dovra-backend.
class WalletPickerRowTest : public SyncBackendTest {
protected:
    // Runs the insert to its end and returns the new row's id. Wallets are listed in the order
    // they are made here, which the index checks in the tests rely on.
    qint64 newWallet(const QString& name) {
        return runTask(RepositoryRegistry::instance().wallet().insert(
                           {{"name", name}, {"user_id", userId}, {"currency_code", "USD"}, {"currency_symbol", "$"}}))
            .id();
    }
    static qint64 idOf(const QList<QVariant>& args) { return args.at(0).toMap().value("id").toLongLong(); }
};

TEST_F(WalletPickerRowTest, FallsBackToTheCurrentWalletThenTheFirstAndFollowsChanges) {
    const qint64 home = newWallet("Home");
    const qint64 trip = newWallet("Trip");
    // Trip is the second wallet, so the first signal shows whether the row took the current wallet
    // or simply the first one listed.
    FFAppState::instance().setCurrentWalletId(trip);

    WalletPickerRowState row;
    QSignalSpy changed(&row, &WalletPickerRowState::changed);
    row.setActive(true);
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    // takeFirst() also removes the signal from the spy, so the next count starts again from zero.
    EXPECT_EQ(idOf(changed.takeFirst()), trip) << "no choice: the current wallet";

    // The owner's choice stands while its wallet is listed.
    row.setSelectedWalletId(home);
    // The fallback can arrive after the setter has returned, so pending events run first;
    // otherwise a count of zero would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(row.selectedIndex(), 0);

    // A choice that is not listed falls back; with the current wallet gone, to the first.
    FFAppState::instance().setCurrentWalletId(999);
    row.setSelectedWalletId(12345);
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(idOf(changed.takeFirst()), home);

    // A tap hands the owner that wallet.
    row.tapChip(1);
    // Checked without a wait: tapChip emits before it returns, unlike the fallback above.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(idOf(changed.takeFirst()), trip);
}

TEST_F(WalletPickerRowTest, PausedWhileHiddenAndResumedWithWhatChangedMeanwhile) {
    const qint64 home = newWallet("Home");
    WalletPickerRowState row;
    row.setSelectedWalletId(home);
    row.setActive(true);
    ASSERT_TRUE(waitUntil([&] { return row.hasList(); }));
    EXPECT_FALSE(row.sourcePaused());

    row.setActive(false);
    EXPECT_TRUE(row.sourcePaused()) << "paused, not cancelled";
    newWallet("Savings");
    // The condition is never true, so this just runs the event loop for half a second, time enough
    // for a list to arrive if the row were still listening.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(row.chips().size(), 1) << "a hidden row takes no lists";

    row.setActive(true);
    // Checked without a wait, so it must be the list kept from before the pause; the new wallet
    // comes with a later list, which the last line waits for.
    EXPECT_TRUE(row.hasList()) << "the last list shows at once";
    EXPECT_FALSE(row.sourcePaused());
    ASSERT_TRUE(waitUntil([&] { return row.chips().size() == 2; }));
}

TEST_F(WalletPickerRowTest, NoWalletsGiveAnEmptyRowAndNoFallback) {
    WalletPickerRowState row;
    QSignalSpy changed(&row, &WalletPickerRowState::changed);
    EXPECT_EQ(row.placeholderName(), "");
    row.setActive(true);
    ASSERT_TRUE(waitUntil([&] { return row.hasList(); }));
    // A fallback may follow the list a little later, so the loop runs on before the signals are
    // counted.
    waitUntil([] { return false; }, 100);
    EXPECT_TRUE(row.chips().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST(WalletPickerRowScroll, CentresTheSelectedChipOnceWithinTheStrip) {
    struct Case {
        qreal chipX, chipWidth, viewport, content, current;
        QVariant expected;
    };
    // The target is chipX + chipWidth / 2 - viewport / 2, held between 0 and content - viewport.
    // For the second case 900 + 50 - 150 = 800 is cut to 1000 - 300 = 700; for the third 20 + 50 -
    // 150 = -80 becomes 0. The fourth gives 0, half a pixel from the current 0.5, so no offset is
    // returned.
    const Case cases[] = {
        {500, 100, 300, 1000, 0, 400.0},   // centred: 500 + 50 - 150
        {900, 100, 300, 1000, 0, 700.0},   // clamped to the end
        {20, 100, 300, 1000, 40, 0.0},     // clamped to the start
        {100, 100, 300, 1000, 0.5, QVariant()},  // under a pixel away: no move
    };
    for (const Case& c : cases) {
        // The row remembers that it has scrolled, so each case needs a new one.
        WalletPickerRowState row;
        EXPECT_EQ(row._scrollToSelected(c.chipX, c.chipWidth, c.viewport, c.content, c.current), c.expected);
        EXPECT_FALSE(row._scrollToSelected(c.chipX, c.chipWidth, c.viewport, c.content, 0).isValid()) << "only once";
    }
    WalletPickerRowState unmeasured;
    // A chip of width 0 has not been laid out yet. That call must not use up the single scroll, or
    // the selected chip would never be centred.
    EXPECT_FALSE(unmeasured._scrollToSelected(0, 0, 300, 1000, 0).isValid());
    EXPECT_TRUE(unmeasured._scrollToSelected(500, 100, 300, 1000, 0).isValid()) << "a later frame tries again";
}

TEST_F(WalletPickerRowTest, HostShowsPlaceholderThenChipsCutWithAnEllipsis) {
    FFAppState::instance().setCurrentWalletId(0);
    CurrentWalletStruct current;
    current.id = 42;
    current.name = QStringLiteral("Everyday");
    FFAppState::instance().setCurrentWallet(current);
    newWallet("Everyday");
    newWallet("A wallet with a remarkably long name for a chip");
    for (const char* name : {"Groceries", "Travel fund", "Rent"}) newWallet(name);

    // Before the first list: the known current wallet beside one ghost chip.
    EXPECT_EQ(WalletPickerRowState().placeholderName(), "Everyday");

    QmlTestHelper page;
    ASSERT_TRUE(page.load("qrc:/tests/support/qml/WalletPickerRowHost.qml")) << page.errors().toStdString();
    // Chips are numbered from 0, so number 4 means that all five wallets made above are in the
    // row.
    ASSERT_TRUE(waitUntil([&] { return page.findShown("walletChip_4") != nullptr; }));
    // The first change is the fallback made when the list arrives. Waiting for it here keeps it
    // apart from the click below, which brings the count to 2.
    ASSERT_TRUE(waitUntil([&] { return page.window()->property("changes").toInt() == 1; }));
    page.settle(400);
    QQuickItem* longChip = page.findShown("walletChip_1");
    ASSERT_TRUE(longChip);
    EXPECT_LE(longChip->width(), 220);
    page.click(page.findShown("walletChip_1"));
    page.settle(300);
    ASSERT_TRUE(page.saveScreenshot(testScreenshotPath("wallet_picker_row/chips.png")));
    EXPECT_EQ(page.window()->property("changes").toInt(), 2);
}

}  // namespace
