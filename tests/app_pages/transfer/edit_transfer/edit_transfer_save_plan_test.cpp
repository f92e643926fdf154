/*
 * Checks the row changes that editTransferSavePlan derives from an edited transfer, with no page
 * or database involved. Each test starts from the same outgoing USD to EUR edit, alters the fields
 * its case needs and runs the plan. Where a test looks at a leg's columns by id, it goes through a
 * helper that indexes the changes, so the order of the legs in the plan doesn't matter.
 */
#include <QHash>
#include <gtest/gtest.h>

#include "app_pages/transfer/edit_transfer/edit_transfer_save_plan.h"

namespace {

// The ids belong to the direction of the legs, not to which one is edited; a test that edits the
// incoming leg swaps legId and linkingId instead.
constexpr qint64 kOut = 10;
constexpr qint64 kIn = 11;

// The outgoing leg of 100 USD arriving as 92.5 EUR, edited to 200.
EditTransferSaveInput outgoingUsdToEur(bool updateBoth) {
    EditTransferSaveInput in;
    in.legId = kOut;
    in.linkingId = kIn;
    in.isInLeg = false;
    in.sourceWalletId = 1;
    in.destinationWalletId = 2;
    in.item = QStringLiteral("Trip");
    in.note = QString();
    in.date = QStringLiteral("2026-02-01T09:30:00");
    // The new amount of the edited leg; linkedAmount below is still the stored one of the other
    // leg. The two disagree on purpose: 200 * 0.925 is 185, not 92.5, so a followed amount can be
    // told from a kept one.
    in.amount = 200;
    in.linkedAmount = 92.5;
    in.cross = true;
    in.rate = 0.925;  // from the stored legs
    in.linkedCurrency = QStringLiteral("EUR");
    in.sourceCode = QStringLiteral("USD");
    in.destinationCode = QStringLiteral("EUR");
    in.updateBoth = updateBoth;
    return in;
}

// The rows as the plan leaves them, by id; each leg is written once, with all its columns.
QHash<qint64, QJsonObject> applied(const QList<InputRowChange>& plan) {
    QHash<qint64, QJsonObject> rows;
    for (const InputRowChange& change : plan) {
        // Not an ASSERT, because gtest's fatal assertions need a function that returns void. After
        // a duplicate, insert replaces the earlier columns.
        EXPECT_FALSE(rows.contains(change.id)) << "a second write of leg " << change.id;
        rows.insert(change.id, change.columns);
    }
    return rows;
}

}  // namespace

TEST(EditTransferSavePlan, UpdateBothFollowsTheRateAndRewritesBothConversions) {
    const auto rows = applied(editTransferSavePlan(outgoingUsdToEur(true)));
    const QJsonObject out = rows.value(kOut);
    const QJsonObject in = rows.value(kIn);
    EXPECT_EQ(out["amount"].toDouble(), 200);
    EXPECT_EQ(in["amount"].toDouble(), 185);
    EXPECT_EQ(in["original_amount"].toDouble(), 200);
    EXPECT_EQ(in["original_currency"].toString(), "USD");
    EXPECT_DOUBLE_EQ(in["exchange_rate"].toDouble(), 0.925);
    // Each leg holds the other's amount and currency as its original, and its rate is its own
    // amount divided by that original: 185 / 200 = 0.925 for the incoming leg, 200 / 185 for the
    // outgoing one.
    EXPECT_EQ(out["original_amount"].toDouble(), 185);
    EXPECT_EQ(out["original_currency"].toString(), "EUR");
    EXPECT_DOUBLE_EQ(out["exchange_rate"].toDouble(), 200.0 / 185.0);
    EXPECT_EQ(in["item"].toString(), "Trip");
    EXPECT_EQ(out["wallet_id"].toInteger(), 1);
    EXPECT_EQ(in["wallet_id"].toInteger(), 2);
    for (const QJsonObject& row : {out, in}) {
        EXPECT_EQ(row["date"].toString(), "2026-02-01T09:30:00");
        EXPECT_EQ(row["source_wallet_id"].toInteger(), 1);
        EXPECT_EQ(row["destination_wallet_id"].toInteger(), 2);
    }
}

TEST(EditTransferSavePlan, OnlyCurrentKeepsTheOtherAmountAndItsRatio) {
    const auto rows = applied(editTransferSavePlan(outgoingUsdToEur(false)));
    EXPECT_FALSE(rows.value(kIn).contains("amount"));
    EXPECT_FALSE(rows.value(kIn).contains("item")) << "item and note follow only with Update both";
    // The ratio comes from the two amounts, 92.5 / 200 = 0.4625, and not from the input rate of
    // 0.925.
    EXPECT_DOUBLE_EQ(rows.value(kIn)["exchange_rate"].toDouble(), 92.5 / 200);
    EXPECT_DOUBLE_EQ(rows.value(kOut)["exchange_rate"].toDouble(), 200 / 92.5);
}

TEST(EditTransferSavePlan, EditingTheIncomingLegSwapsTheRoles) {
    EditTransferSaveInput in = outgoingUsdToEur(true);
    in.legId = kIn;
    in.linkingId = kOut;
    in.isInLeg = true;
    in.amount = 185;          // EUR, the edited leg
    // The rate runs from the edited leg to the linked one, so it turns over here: 185 * 200 / 185
    // = 200 USD. Wallet ids and the source and destination codes stay, as they describe the
    // direction of the transfer.
    in.rate = 200.0 / 185.0;  // EUR -> USD
    in.linkedCurrency = QStringLiteral("USD");
    in.linkedAmount = 100;
    const auto rows = applied(editTransferSavePlan(in));
    EXPECT_EQ(rows.value(kIn)["wallet_id"].toInteger(), 2);
    EXPECT_EQ(rows.value(kOut)["wallet_id"].toInteger(), 1);
    EXPECT_EQ(rows.value(kOut)["amount"].toDouble(), 200);
    EXPECT_EQ(rows.value(kIn)["original_amount"].toDouble(), 200);
    EXPECT_EQ(rows.value(kIn)["original_currency"].toString(), "USD");
}

TEST(EditTransferSavePlan, SameCurrencyClearsConversionsAndCopiesTheAmount) {
    EditTransferSaveInput in = outgoingUsdToEur(true);
    // The rate is still 0.925, so the 200 expected on both legs also shows that it isn't applied
    // within one currency.
    in.cross = false;
    in.destinationCode = QStringLiteral("USD");
    in.linkedCurrency = QStringLiteral("USD");
    in.note = QStringLiteral("kept");
    const auto rows = applied(editTransferSavePlan(in));
    for (qint64 id : {kOut, kIn}) {
        EXPECT_EQ(rows.value(id)["amount"].toDouble(), 200);
        EXPECT_TRUE(rows.value(id)["original_amount"].isNull());
        EXPECT_TRUE(rows.value(id)["original_currency"].isNull());
        EXPECT_TRUE(rows.value(id)["exchange_rate"].isNull());
        EXPECT_EQ(rows.value(id)["note"].toString(), "kept");
    }
}

TEST(EditTransferSavePlan, EdgeCases) {
    // A zero-decimal currency on the other side: the followed amount is whole.
    EditTransferSaveInput yen = outgoingUsdToEur(true);
    yen.linkedCurrency = QStringLiteral("JPY");
    yen.destinationCode = QStringLiteral("JPY");
    yen.rate = 149.537;
    yen.amount = 3.33;
    // 3.33 * 149.537 is about 497.96, which rounds to 498; cutting off the decimals would give
    // 497.
    EXPECT_EQ(applied(editTransferSavePlan(yen)).value(kIn)["amount"].toDouble(), 498);

    // No rate: Update both leaves the other amount, changes only item and note.
    EditTransferSaveInput noRate = outgoingUsdToEur(true);
    noRate.rate.reset();
    const auto rows = applied(editTransferSavePlan(noRate));
    EXPECT_FALSE(rows.value(kIn).contains("amount"));
    EXPECT_EQ(rows.value(kIn)["item"].toString(), "Trip");

    // A leg without a partner: only itself; an empty note is written as null.
    EditTransferSaveInput alone = outgoingUsdToEur(true);
    alone.linkingId.reset();
    const QList<InputRowChange> plan = editTransferSavePlan(alone);
    // Fatal, because plan[0] is read next.
    ASSERT_EQ(plan.size(), 1);
    EXPECT_TRUE(plan[0].columns["note"].isNull());
}
