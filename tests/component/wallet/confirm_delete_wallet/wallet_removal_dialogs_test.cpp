/*
 * Runs the delete and leave dialogs' states through runConfirm and then compares three places: the
 * backend's rows, the app state and the page on top of the router. Each test first selects the
 * current wallet, then opens its settings page above the home page, and then hands the wallet's
 * row to the dialog. That order matters, because the outcome is judged by whether the settings
 * page gave way to its opener or to wallet creation.
 */
#include "component/wallet/confirm_delete_wallet/confirm_delete_wallet_widget_state.h"
#include "component/wallet/confirm_leave_wallet/confirm_leave_wallet_widget_state.h"
#include "wallet_page_fixture.h"

// Deleting and leaving the current wallet from its settings page against
// dovra-backend: what is written, which wallet becomes the current and only selected
// one (filled from its row), and where the user lands; offline nothing happens.
namespace {

// Adds a known page stack to the wallet fixture, plus helpers to select a wallet and to read the
// deletion requests.
class WalletRemovalDialogsTest : public WalletPageTest {
protected:
    void SetUp() override {
        WalletPageTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the router is used.
        if (IsSkipped()) return;
        router->pushNamed(QStringLiteral("HomepageConfiguration"));
        // Read back from the router, so that a test can tell the settings page has closed by
        // finding this name on top again.
        opener = router->top()->routeName();
    }
    // The settings page of the wallet on top of the stack, as the app opens it.
    void openSettingsOf(qint64 walletId) {
        const WalletViewWithMembersRow row(QJsonObject::fromVariantMap(viewRow(walletId)));
        router->pushNamed(QStringLiteral("WalletSettings"),
                          {{QStringLiteral("wallet"), *serializeParam(row, ParamType::SupabaseRow)}});
        ASSERT_EQ(router->top()->routeName(), "WalletSettings");
    }
    // Sets nothing but the id on the current wallet. Name, type, limit and due date found there
    // after a removal must therefore have been filled in by the dialog's work.
    void selectOnly(qint64 walletId) {
        CurrentWalletStruct current;
        current.id = walletId;
        FFAppState::instance().setCurrentWallet(current);
        FFAppState::instance().setSelectedWallets({walletId}, {QString()});
    }
    QJsonArray deleteRequests() { return backendRows("wallet_delete_request"); }

    QString opener;
};

TEST_F(WalletRemovalDialogsTest, AnOwnerOfTwoWalletsDeletesTheCurrentOne) {
    const qint64 card = newWallet("Visa", "EUR", "€");
    // Distinct credit values, so the checks at the end show that the whole row reached the app
    // state and not just its id.
    runTask(repos().wallet().update(card, {{"type", "credit"}, {"credit_limit", 900}, {"due_date", 12}}));
    selectOnly(wallet);
    FFAppState::instance().setMultipleWalletMode(true);
    openSettingsOf(wallet);
    ConfirmDeleteWalletWidgetState dialog;
    dialog.setWallet(viewRow(wallet));
    bool finished = false;
    QObject::connect(&dialog, &WalletRemovalDialogState::finished, [&] { finished = true; });

    // Offline first: runConfirm returns false and finished stays silent. The same dialog object is
    // confirmed again below, so a failed attempt must leave it usable.
    switchInterfaces(false);
    EXPECT_FALSE(runTask(dialog.runConfirm()));
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    EXPECT_FALSE(finished) << "the dialog stays";
    switchInterfaces(true);
    EXPECT_FALSE(walletOnBackend(wallet).value("to_be_deleted").toBool());
    EXPECT_TRUE(deleteRequests().isEmpty());

    ASSERT_TRUE(runTask(dialog.runConfirm()));
    EXPECT_TRUE(finished);
    // Deleting only marks the wallet and files one request; the row itself can still be read
    // afterwards.
    EXPECT_TRUE(walletOnBackend(wallet).value("to_be_deleted").toBool());
    const QJsonArray requests = deleteRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().toObject().value("wallet_id").toInteger(), wallet);
    EXPECT_EQ(requests.first().toObject().value("user_id").toString(), userId);
    const FFAppState& s = FFAppState::instance();
    EXPECT_EQ(s.currentWalletId(), card);
    // The selection is replaced, not extended: the deleted wallet's id is gone from the list.
    EXPECT_EQ(s.currentWalletIdList(), QList<qint64>{card});
    EXPECT_EQ(s.currentWallet().name(), "Visa");
    EXPECT_EQ(s.currentWallet().type(), "credit");
    EXPECT_EQ(s.currentWallet().creditLimit(), 900);
    EXPECT_EQ(s.currentWallet().dueDate(), 12);
    EXPECT_EQ(s.currency().code(), "EUR");
    EXPECT_TRUE(s.multipleWalletMode()) << "the mode is left as it was";
    EXPECT_EQ(router->top()->routeName(), opener) << "the settings page closed";
}

TEST_F(WalletRemovalDialogsTest, DeletingTheLastWalletOpensFirstWalletCreation) {
    // A wallet already marked for deletion does not count as left.
    const qint64 gone = newWallet("Gone", "USD", "$");
    runTask(repos().wallet().update(gone, {{"to_be_deleted", true}}));
    selectOnly(wallet);
    openSettingsOf(wallet);
    ConfirmDeleteWalletWidgetState dialog;
    dialog.setWallet(viewRow(wallet));
    ASSERT_TRUE(runTask(dialog.runConfirm()));
    EXPECT_EQ(router->top()->routeName(), "CreateWallet2");
    EXPECT_TRUE(router->top()->location().contains("firstWallet=true")) << router->top()->location().toStdString();
    // After a delete the old id stays current, unlike after leaving, where it is reset to 0.
    EXPECT_EQ(FFAppState::instance().currentWalletId(), wallet) << "first-wallet creation takes over";
}

TEST_F(WalletRemovalDialogsTest, AMemberLeavesAndTheirOtherWalletBecomesCurrent) {
    const qint64 shared = bobsWallet("Flat", "GBP", "£");
    selectOnly(shared);
    openSettingsOf(shared);
    ConfirmLeaveWalletWidgetState dialog;
    dialog.setWallet(viewRow(shared));
    ASSERT_TRUE(runTask(dialog.runConfirm()));
    EXPECT_TRUE(membership(shared, userId).isEmpty());
    // Read with the other user's token, because this user's membership has just been removed.
    EXPECT_EQ(http->get("/rest/v1/wallet?id=eq." + QString::number(shared), other.token).array().size(), 1)
        << "the wallet stays for its owner";
    EXPECT_EQ(FFAppState::instance().currentWalletId(), wallet);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_EQ(FFAppState::instance().currentWallet().name(), "Main");
    EXPECT_EQ(router->top()->routeName(), opener);
}

// The left wallet is no longer the user's to read: it stops being current before
// first-wallet creation opens.
TEST_F(WalletRemovalDialogsTest, LeavingWithOnlyAMarkedWalletLeftGoesToFirstWalletCreation) {
    // The user's own wallet is marked before leaving, so it still exists but can't take over as
    // the current one.
    runTask(repos().wallet().update(wallet, {{"to_be_deleted", true}}));
    const qint64 shared = bobsWallet("Flat", "GBP", "£");
    selectOnly(shared);
    openSettingsOf(shared);
    ConfirmLeaveWalletWidgetState dialog;
    dialog.setWallet(viewRow(shared));
    ASSERT_TRUE(runTask(dialog.runConfirm()));
    EXPECT_EQ(router->top()->routeName(), "CreateWallet2");
    const FFAppState& s = FFAppState::instance();
    // An id of 0 together with an empty selection stands for no current wallet.
    EXPECT_EQ(s.currentWalletId(), 0);
    EXPECT_TRUE(s.currentWalletIdList().isEmpty());
    EXPECT_EQ(s.currency().code(), "USD") << "not the left wallet's pound";
}

}  // namespace
