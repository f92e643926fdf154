/*
 * Opens the settings page on real backend wallets and drives it in two ways: by tapping items
 * found by object name, or by running the page state's own tasks to their end. After each step the
 * result is compared in up to three places: the page state, the row read again from the backend,
 * and the selection kept in FFAppState. That selection and the installed device check are shared
 * by the whole process, so a test sets what it relies on and TearDown takes the device check away
 * again.
 */
#include "app_pages/wallet/wallet_settings/wallet_settings_widget_state.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "fake_device_authentication.h"
#include "l10n/wallet_settings_strings.h"
#include "l10n/wallet_strings.h"
#include "test_bank_link.h"
#include "wallet_page_fixture.h"

// The wallet settings page against dovra-backend: rows by role and by the wallet's
// currency, the lock (offline, a failed write, device authentication to turn it off),
// archive with its one-active-wallet rule, and the bank row, which opens the wallet's
// bank connect sheet.
namespace {

// Serves to open the page and to tell how an archive ended: still the top route after a refusal,
// no longer the top route after a write.
const QString kRoute = QStringLiteral("WalletSettings");

class WalletSettingsTest : public WalletPageTest {
protected:
    // The fake device check is installed process-wide, so one left by the lock test would go on
    // answering for whatever test runs next.
    void TearDown() override {
        DeviceAuthentication::install(nullptr);
        WalletPageTest::TearDown();
    }
    // Gives null when the page did not open, so callers assert on the result first. The marks are
    // loaded to their end here, so bank and email values can be checked without waiting.
    WalletSettingsWidgetState* openSettings(qint64 walletId) {
        auto* settings = openPage<WalletSettingsWidgetState>(kRoute, walletId, "walletSettingsPage");
        if (settings) runTask(settings->loadMarks());
        return settings;
    }
    // Also finds menu entries and dialog buttons. Those come or go some time after a tap, so their
    // first check sits inside waitUntil.
    bool rowShown(const char* name) { return shown->findShown(name) != nullptr; }
    // Makes one wallet both current and selected, while the available list may hold more. Only the
    // id of the current wallet is filled in, so a name or currency seen there later was put there
    // by the code under test.
    void selectOnly(qint64 walletId, const QList<qint64>& available) {
        FFAppState& s = FFAppState::instance();
        CurrentWalletStruct current;
        current.id = walletId;
        s.setCurrentWallet(current);
        s.setSelectedWallets({walletId}, {QString()});
        s.setAvailableWalletIdList(available);
    }
};

TEST_F(WalletSettingsTest, TheOwnerGetsDetailsCategoriesSharingAndDelete) {
    auto* settings = openSettings(wallet);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->isOwner());
    for (const char* row : {"detailsRow", "categoriesRow", "membersRow", "lockRow", "emailReceiptsRow"})
        EXPECT_TRUE(rowShown(row)) << row;
    EXPECT_FALSE(rowShown("bankRow")) << "a USD wallet has no bank row";
    EXPECT_FALSE(rowShown("addAutomaticallyTitle"));
    pageShot("settings_owner");
    tap("walletSettingsMenuButton");
    ASSERT_TRUE(waitUntil([&] { return rowShown("menu_archive"); }));
    EXPECT_TRUE(rowShown("menu_delete"));
    EXPECT_FALSE(rowShown("menu_leave"));
    pageShot("settings_owner_menu");

    // The menu entry only opens a question. Cancelling it must leave the wallet's to_be_deleted
    // flag unset on the backend, not just close the dialog.
    tap("menu_delete");
    ASSERT_TRUE(waitUntil([&] { return rowShown("confirmDeleteWallet"); }));
    pageShot("delete_wallet_dialog");
    tap("deleteWalletCancel");
    ASSERT_TRUE(waitUntil([&] { return !rowShown("confirmDeleteWallet"); }));
    EXPECT_FALSE(walletOnBackend(wallet).value("to_be_deleted").toBool());

    tap("detailsRow");
    EXPECT_EQ(router->top()->routeName(), "WalletDetailsEdit");
}

TEST_F(WalletSettingsTest, AMemberOfAVndWalletSeesMembersLeaveAndTheWaysTransactionsArrive) {
    const qint64 shared = bobsWallet("Hà Nội", "vnd", "₫");  // a lower-case code counts as VND
    // The user may or may not have a profile row already: an insert would clash with an existing
    // id, and a patch with no matching row would change nothing.
    if (backendRows("profile?id=eq." + userId).isEmpty())
        http->insert("profile", {{"id", userId}, {"bank_sync_enabled", true}}, signedInUser());
    else
        http->patch("/rest/v1/profile?id=eq." + userId, {{"bank_sync_enabled", true}}, signedInUser().token);
    // The pending grant and the logged email must exist before the page opens, because
    // openSettings reads the marks once.
    startTestBankLink(*http, shared, other);
    http->insert("capture_inbox", {{"wallet_id", shared}, {"source", "email"}, {"status", "logged"}}, other);

    auto* settings = openSettings(shared);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->isOwner());
    EXPECT_FALSE(rowShown("detailsRow"));
    EXPECT_FALSE(rowShown("categoriesRow"));
    EXPECT_TRUE(settings->showBankConnect()) << "invited through the profile";
    ASSERT_TRUE(rowShown("bankRow"));
    EXPECT_TRUE(rowShown("addAutomaticallyTitle"));
    EXPECT_TRUE(settings->emailCaptureUsed());
    EXPECT_FALSE(settings->bankConnected()) << "a pending grant is no connection";
    pageShot("settings_member_vnd");
    tap("walletSettingsMenuButton");
    ASSERT_TRUE(waitUntil([&] { return rowShown("menu_leave"); }));
    EXPECT_FALSE(rowShown("menu_delete"));
    tap("menu_leave");
    ASSERT_TRUE(waitUntil([&] { return rowShown("confirmLeaveWallet"); }));
    pageShot("leave_wallet_dialog");
    tap("leaveWalletCancel");

    // A live grant marks the row, and the row opens the wallet's sheet over it at once.
    connectTestBank(*http, shared, other);
    // The grant went live after openSettings had read the marks, so they are read again before the
    // check.
    runTask(settings->loadMarks());
    EXPECT_TRUE(settings->bankConnected());
    // The task is kept instead of run to its end, because the sheet has to be checked while it is
    // open. QCoro starts it at once; the rest is awaited after the dismiss below.
    QCoro::Task<void> opening = settings->_connectBank();
    ASSERT_TRUE(waitUntil([&] {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view && qobject_cast<WalletBankConnectWidgetState*>(view->viewState());
    }));
    EXPECT_FALSE(settings->bankLoading()) << "the sheet is shown";
    AppPresenter::instance().currentView()->dismiss();
    runTask(std::move(opening));
}

TEST_F(WalletSettingsTest, TheLockIsTheUsersOwnAndGoesBackWhenItCannotBeSaved) {
    auto* settings = openSettings(wallet);
    ASSERT_TRUE(settings);

    switchInterfaces(false);
    runTask(settings->_onLockChanged(true));
    EXPECT_FALSE(settings->locked()) << "offline the switch goes back to off";
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    // Back online before the next save, so that it fails through the injected status and not
    // through the connection.
    switchInterfaces(true);
    EXPECT_FALSE(membership(wallet, userId).value("is_locked").toBool());

    // The fault answers one PATCH only: the first save gets the 500 and goes back to off, and the
    // same call repeated below goes through.
    injectFault({{"path", "/rest/v1/wallet_members"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    runTask(settings->_onLockChanged(true));
    EXPECT_FALSE(settings->locked());
    EXPECT_EQ(toast(), WalletSettingsStrings::saveFailed());

    runTask(settings->_onLockChanged(true));
    EXPECT_TRUE(settings->locked());
    EXPECT_TRUE(membership(wallet, userId).value("is_locked").toBool());

    // Turning it off needs the device's own check; this desktop has none and says so.
    DeviceAuthentication::install(nullptr);
    runTask(settings->_onLockChanged(false));
    EXPECT_TRUE(settings->locked());
    EXPECT_EQ(toast(), WalletStrings::authenticationUnavailable());
    auto refusing = std::make_unique<FakeDeviceAuthentication>(FakeDeviceAuthentication::Answer::No);
    // Taken before the move, which empties the unique_ptr. It is for use only until the next
    // install replaces this fake.
    FakeDeviceAuthentication* refused = refusing.get();
    DeviceAuthentication::install(std::move(refusing));
    runTask(settings->_onLockChanged(false));
    // Exactly one entry: the user was asked once, with the unlock text as the reason.
    EXPECT_EQ(refused->reasons, QStringList{WalletSettingsStrings::unlockReason()});
    EXPECT_TRUE(settings->locked());
    EXPECT_EQ(toast(), WalletStrings::authenticationFailed());
    EXPECT_TRUE(membership(wallet, userId).value("is_locked").toBool());

    DeviceAuthentication::install(std::make_unique<FakeDeviceAuthentication>(FakeDeviceAuthentication::Answer::Yes));
    runTask(settings->_onLockChanged(false));
    EXPECT_FALSE(settings->locked());
    EXPECT_FALSE(membership(wallet, userId).value("is_locked").toBool());
}

TEST_F(WalletSettingsTest, ArchivingKeepsOneActiveWalletThenMovesTheSelectionAndLeaves) {
    const qint64 trip = newWallet("Trip", "EUR", "€");
    selectOnly(wallet, {wallet});
    auto* settings = openSettings(wallet);
    ASSERT_TRUE(settings);
    // Trip already exists on the backend, but the available list holds just this wallet, so the
    // archive is refused.
    runTask(settings->_toggleArchive());
    EXPECT_EQ(toast(), WalletSettingsStrings::needOneActiveWallet());
    EXPECT_FALSE(membership(wallet, userId).value("is_archived").toBool()) << "nothing is written";
    EXPECT_EQ(router->top()->routeName(), kRoute);

    // Bob shares the wallet; his membership keeps its own flag.
    join(other, wallet, inviteOf(wallet, signedInUser()));
    // Turned on first, so that finding it off after the archive shows that archiving changed it.
    FFAppState::instance().setMultipleWalletMode(true);
    selectOnly(wallet, {wallet, trip});
    // The refused archive left the page on top, so the same state object is used again. With
    // {wallet, trip} available, taking out wallet leaves trip, which becomes the current and only
    // selected wallet.
    runTask(settings->_toggleArchive());
    EXPECT_TRUE(membership(wallet, userId).value("is_archived").toBool());
    const QJsonArray bobs = http->get("/rest/v1/wallet_members?user_id=eq." + other.id, other.token).array();
    // Must hold before first() below, which needs a non-empty array.
    ASSERT_EQ(bobs.size(), 1);
    EXPECT_FALSE(bobs.first().toObject().value("is_archived").toBool());
    const FFAppState& s = FFAppState::instance();
    EXPECT_EQ(s.currentWalletId(), trip);
    EXPECT_EQ(s.currentWallet().name(), "Trip");
    EXPECT_EQ(s.currentWallet().currency().code(), "EUR");
    EXPECT_EQ(s.currency().code(), "EUR");
    EXPECT_EQ(s.currentWalletIdList(), QList<qint64>{trip});
    EXPECT_FALSE(s.multipleWalletMode());
    EXPECT_NE(router->top()->routeName(), kRoute) << "the page leaves";

    // Unarchiving has no rule and touches no selection.
    auto* again = openSettings(wallet);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->archived());
    tap("walletSettingsMenuButton");
    ASSERT_TRUE(waitUntil([&] { return rowShown("menu_archive"); }));
    // Trip is now the only available wallet, a count that refused the archive above; unarchiving
    // goes through all the same and leaves trip current.
    selectOnly(trip, {trip});
    runTask(again->_toggleArchive());
    EXPECT_FALSE(membership(wallet, userId).value("is_archived").toBool());
    EXPECT_EQ(FFAppState::instance().currentWalletId(), trip);
    EXPECT_NE(router->top()->routeName(), kRoute);
}

}  // namespace
