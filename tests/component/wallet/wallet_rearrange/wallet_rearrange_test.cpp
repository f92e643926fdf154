#include <QJsonArray>
#include <QJsonObject>

#include "component/wallet/wallet_rearrange/wallet_rearrange_widget_state.h"
#include "l10n/wallet_settings_strings.h"
#include "wallet_sharing_fixture.h"

// The wallet order sheet against dovra-backend: a drop stores the whole order as the
// user's own sequences (a co-member's order stays), drops during a save end on the
// last order, offline and failed saves say so, and an archived wallet comes back at
// the end.
namespace {

const QString kSheetUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/wallet_rearrange/WalletRearrangeWidget.qml");

class WalletRearrangeTest : public WalletSharingTest {
protected:
    void SetUp() override {
        WalletSharingTest::SetUp();
        if (IsSkipped()) return;
        for (const char* name : {"A", "B", "C", "D"}) ids.insert(name, newWallet(name, "USD", "$"));
        archive(wallet);  // "Main"
    }

    void archive(qint64 walletId) {
        runTask(repos().wallet().updateMember({{"is_archived", true}}, userId, walletId));
    }
    WalletRearrangeWidgetState* openOrderSheet() {
        QVariantList rows;
        // As the home page hands them over: the active wallets by sequence.
        for (const auto& row : runTask(repos().wallet().queryActiveWallets(userId))) rows.append(row.data().toVariantMap());
        QObject* popup = openSheet(kSheetUrl, {{"walletList", rows}});
        auto* order = stateOf<WalletRearrangeWidgetState>(popup);
        EXPECT_TRUE(order);
        if (order) EXPECT_TRUE(waitUntil([&] { return order->wallets().size() == 4; }));
        return order;
    }
    static QString shownOrder(WalletRearrangeWidgetState* order) {
        QString names;
        for (const QVariant& w : order->wallets()) names += w.toMap().value("name").toString();
        return names;
    }
    // The signed-in user's stored order: names by sequence, with the sequences.
    QString storedOrder(QList<qint64>* sequences = nullptr) {
        const QJsonArray rows = backendRows("wallet_members?user_id=eq." + userId + "&is_archived=eq.false&order=sequence");
        QString names;
        for (const QJsonValue& v : rows) {
            const qint64 id = v.toObject().value("wallet_id").toInteger();
            names += ids.key(id, "?");
            if (sequences) sequences->append(v.toObject().value("sequence").toInteger(-1));
        }
        return names;
    }
    bool idle(WalletRearrangeWidgetState* order) {
        return waitUntil([&] { return !order->saving(); }, 10000);
    }

    QMap<QString, qint64> ids;
};

TEST_F(WalletRearrangeTest, ADropStoresTheWholeOrderForThisUserOnly) {
    // Bob shares A and keeps his own place for it.
    join(other, ids["A"], inviteOf(ids["A"], signedInUser()));
    ASSERT_EQ(http->patch("/rest/v1/wallet_members?wallet_id=eq." + QString::number(ids["A"]) + "&user_id=eq." + other.id,
                          {{"sequence", 7}}, other.token)
                  .status,
              200);
    auto* order = openOrderSheet();
    ASSERT_TRUE(order);
    ASSERT_TRUE(waitUntil([&] { return order->archivedRows().size() == 1; }, 10000));
    ASSERT_TRUE(sheet->findShown("archivedDivider"));
    EXPECT_EQ(shownOrder(order), "ABCD");

    order->drop(0, 3);  // A below C
    EXPECT_EQ(shownOrder(order), "BCAD") << "the new order shows at once";
    ASSERT_TRUE(idle(order));
    QList<qint64> sequences;
    EXPECT_EQ(storedOrder(&sequences), "BCAD");
    EXPECT_EQ(sequences, (QList<qint64>{0, 1, 2, 3}));
    const QJsonArray bobs = http->get("/rest/v1/wallet_members?user_id=eq." + other.id, other.token).array();
    ASSERT_EQ(bobs.size(), 1);
    EXPECT_EQ(bobs.first().toObject().value("sequence").toInteger(), 7);
    shot("order_sheet");

    // Drops during a save fold into one more pass that writes the last order.
    order->drop(3, 0);  // D to the top: DBCA
    order->drop(0, 4);  // and back to the end: BCAD
    order->drop(1, 0);  // C first: CBAD
    EXPECT_TRUE(order->saving());
    ASSERT_TRUE(idle(order));
    EXPECT_EQ(shownOrder(order), "CBAD");
    EXPECT_EQ(storedOrder(), "CBAD");
}

TEST_F(WalletRearrangeTest, UnarchivingHereAppendsTheWalletAndSavesTheWholeOrder) {
    ids.insert("M", wallet);
    auto* order = openOrderSheet();
    ASSERT_TRUE(order);
    ASSERT_TRUE(waitUntil([&] { return order->archivedRows().size() == 1; }, 10000));
    runTask(order->runUnarchive(wallet));
    EXPECT_EQ(shownOrder(order), "ABCDMain");
    EXPECT_TRUE(order->archivedRows().isEmpty());
    ASSERT_TRUE(idle(order));
    sheet->settle(100);
    EXPECT_FALSE(sheet->findShown("archivedDivider")) << "no archived section without archived wallets";
    QList<qint64> sequences;
    EXPECT_EQ(storedOrder(&sequences), "ABCDM");
    EXPECT_EQ(sequences, (QList<qint64>{0, 1, 2, 3, 4}));
}

TEST_F(WalletRearrangeTest, OfflineOrFailedSavesSayWhyAndTheNextDropWritesTheShownOrder) {
    auto* order = openOrderSheet();
    ASSERT_TRUE(order);
    const QString before = storedOrder();

    switchInterfaces(false);
    order->drop(0, 2);  // BACD
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    EXPECT_FALSE(order->saving());
    EXPECT_EQ(shownOrder(order), "BACD") << "the sheet keeps the order on screen";
    EXPECT_EQ(storedOrder(), before);
    switchInterfaces(true);

    injectFault({{"path", "/rest/v1/wallet_members"}, {"method", "PATCH"}, {"status", 500}});
    order->drop(3, 0);  // DBAC
    ASSERT_TRUE(idle(order));
    EXPECT_EQ(toast(), WalletSettingsStrings::orderSaveFailed());
    clearFaults();

    order->drop(1, 1);  // unchanged: the save writes what shows
    ASSERT_TRUE(idle(order));
    EXPECT_EQ(storedOrder(), "DBAC");
}

}  // namespace
