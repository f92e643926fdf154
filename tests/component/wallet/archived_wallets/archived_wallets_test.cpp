#include <QJsonArray>
#include <QJsonObject>

#include "component/wallet/archived_wallets/archived_wallets_button_state.h"
#include "component/wallet/archived_wallets/archived_wallets_sheet_state.h"
#include "l10n/wallet_settings_strings.h"
#include "wallet_sharing_fixture.h"

// The archived wallets tile and sheet against dovra-backend: the tile counts the
// user's archived wallets and takes no space without them; the sheet unarchives each
// once however often it is tapped, keeps a row whose write failed, and closes with its
// last row.
namespace {

const QString kTileUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/archived_wallets/ArchivedWalletsButton.qml");

class ArchivedWalletsTest : public WalletSharingTest {
protected:
    void archive(qint64 walletId) {
        runTask(repos().wallet().updateMember({{"is_archived", true}}, userId, walletId));
    }
    bool archivedOnBackend(qint64 walletId) {
        const QJsonArray rows = backendRows("wallet_members?user_id=eq." + userId + "&wallet_id=eq." + QString::number(walletId));
        return !rows.isEmpty() && rows.first().toObject().value("is_archived").toBool();
    }
};

TEST_F(ArchivedWalletsTest, TheTileCountsArchivedWalletsAndTheSheetBringsThemBack) {
    // As in the app: the wallet tables synced into the local database, which the tile follows.
    runTask(PowerSyncService::instance().connect());
    const qint64 trip = newWallet("Trip", "EUR", "€");
    const qint64 savings = newWallet("Savings", "USD", "$");
    QObject* made = openSheet(kTileUrl, {});
    auto* tile = qobject_cast<QQuickItem*>(made);
    ASSERT_TRUE(tile);
    auto* tileState = stateOf<ArchivedWalletsButtonState>(made, "tileState");
    ASSERT_TRUE(tileState);
    sheet->settle(500);
    EXPECT_EQ(tileState->count(), 0);
    EXPECT_FALSE(tile->isVisible());
    EXPECT_EQ(tile->implicitWidth(), 0) << "no space in the wallet strip";

    archive(trip);
    archive(savings);
    ASSERT_TRUE(waitUntil([&] { return tileState->count() == 2; }, 10000));
    EXPECT_TRUE(tile->isVisible());
    EXPECT_EQ(tileState->label(), WalletSettingsStrings::archived() + " (2)");

    sheet->click(tile);
    QObject* popup = made->property("archivedSheet").value<QObject*>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }));
    auto* archived = popup->property("sheetState").value<ArchivedWalletsSheetState*>();
    ASSERT_TRUE(archived);
    ASSERT_TRUE(waitUntil([&] { return archived->wallets().size() == 2; }));
    shot("archived_sheet");

    // A failed write keeps the row and says so; the button works again.
    injectFault({{"path", "/rest/v1/wallet_members"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    runTask(archived->runUnarchive(trip));
    EXPECT_EQ(toast(), WalletSettingsStrings::saveFailed());
    ASSERT_EQ(archived->wallets().size(), 2);
    EXPECT_FALSE(archived->wallets().first().toMap().value("busy").toBool());
    EXPECT_TRUE(archivedOnBackend(trip));

    // Two quick taps write once: the second finds the wallet busy.
    auto first = archived->runUnarchive(trip);
    EXPECT_TRUE(archived->wallets().first().toMap().value("busy").toBool());
    runTask(archived->runUnarchive(trip));
    runTask(std::move(first));
    EXPECT_FALSE(archivedOnBackend(trip));
    ASSERT_EQ(archived->wallets().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return tileState->count() == 1; }, 10000)) << "the tile follows the watch";

    // The last one closes the sheet.
    runTask(archived->runUnarchive(savings));
    EXPECT_FALSE(archivedOnBackend(savings));
    ASSERT_TRUE(waitUntil([&] { return !popup->property("visible").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return tileState->count() == 0; }, 10000));
}

TEST_F(ArchivedWalletsTest, OfflineNothingIsWrittenAndTheRowStays) {
    const qint64 trip = newWallet("Trip", "EUR", "€");
    archive(trip);
    ArchivedWalletsSheetState archived;
    archived.setWalletList({runTask(repos().wallet().queryArchivedWalletView(userId)).first().data().toVariantMap()});
    switchInterfaces(false);
    runTask(archived.runUnarchive(trip));
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    EXPECT_EQ(archived.wallets().size(), 1);
    switchInterfaces(true);
    EXPECT_TRUE(archivedOnBackend(trip));
}

}  // namespace
