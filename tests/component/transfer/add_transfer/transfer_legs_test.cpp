/*
 * Checks how the input of a transfer becomes the rows to save, and which inputs are refused
 * instead. buildTransferShape gives a first row, a second one where the mode needs it, and a
 * source name; transferRefusal gives a notice, or nothing when the input may be saved. The tests
 * take a complete input from one of two builders and change only what the case is about, so a
 * differing result comes from that change.
 */
#include <gtest/gtest.h>

#include "component/transfer/add_transfer/transfer_legs.h"
#include "kivo/internationalization/ff_localizations.h"

namespace {

// A complete wallet-to-wallet input from wallet 1 to wallet 2. The codes stay USD and VND even
// when cross is false, so the same-currency test shows that the flag, not a comparison of the
// codes, decides whether conversion fields are written.
TransferSaveInput transferOf(double sent, double received, bool cross) {
    TransferSaveInput in;
    in.mode = TransferMode::transfer;
    in.item = QStringLiteral(" Rent ");
    in.note = QString();
    in.date = QStringLiteral("2026-03-01T10:00:00");
    in.sent = sent;
    in.received = received;
    in.cross = cross;
    in.fromCode = QStringLiteral("USD");
    in.toCode = QStringLiteral("VND");
    in.from = 1;
    in.to = 2;
    // Only 1 and 2 are known wallets, which is what makes 99 an unknown receiver in the refusal
    // cases.
    in.walletIds = {1, 2};
    return in;
}

// Fills the target of every goal mode at once, each with its own id (savings 7, debt 8, challenge
// 9, loan 11). Setting the mode is then enough to switch between them, and a wrong id in a row
// tells which target was taken by mistake.
TransferSaveInput goalOf(TransferMode mode) {
    TransferSaveInput in = transferOf(10, 10, false);
    in.mode = mode;
    in.fromCode = QStringLiteral("USD");
    // Lower case on purpose against fromCode "USD": the goal payment test expects no
    // original_amount, so codes that differ only in case count as the same currency.
    in.goalCode = QStringLiteral("usd");
    in.savingsId = 7;
    in.debtId = 8;
    in.challenge = TransferChallengeChoice{9, QStringLiteral("c-1"), std::nullopt};
    in.loan = TransferLoanChoice{11, QStringLiteral("lent")};
    // Runs after the mode is set. The message_in texts checked in the goal payment test are not
    // set by hand in either builder.
    fillGoalMessages(in);
    return in;
}

}  // namespace

TEST(TransferLegs, CrossCurrencyPairCarriesEachOthersSide) {
    const TransferShape shape = buildTransferShape(transferOf(100, 2500000, true));
    const QJsonObject& out = shape.first;
    const QJsonObject& in = *shape.second;
    EXPECT_EQ(shape.source, "transfer");
    EXPECT_EQ(out["wallet_id"].toInteger(), 1);
    EXPECT_EQ(out["amount"].toDouble(), 100);
    EXPECT_EQ(out["original_amount"].toDouble(), 2500000);
    EXPECT_EQ(out["original_currency"].toString(), "VND");
    // Each row's rate is its own amount divided by the other side's: 100 / 2,500,000 = 0.00004
    // here, and 2,500,000 / 100 = 25,000 on the receiving row.
    EXPECT_DOUBLE_EQ(out["exchange_rate"].toDouble(), 0.00004);
    EXPECT_EQ(in["wallet_id"].toInteger(), 2);
    EXPECT_EQ(in["amount"].toDouble(), 2500000);
    EXPECT_EQ(in["original_amount"].toDouble(), 100);
    EXPECT_EQ(in["original_currency"].toString(), "USD");
    EXPECT_DOUBLE_EQ(in["exchange_rate"].toDouble(), 25000);
    for (const QJsonObject& row : {out, in}) {
        EXPECT_EQ(row["type"].toString(), "Transfer");
        EXPECT_EQ(row["item"].toString(), " Rent ");  // untrimmed
        // The null note leaves the key out of the row altogether, rather than writing an empty
        // text.
        EXPECT_FALSE(row.contains("note"));
        EXPECT_EQ(row["source_wallet_id"].toInteger(), 1);
        EXPECT_EQ(row["destination_wallet_id"].toInteger(), 2);
        EXPECT_FALSE(row.contains("linking_transfer_id"));  // the writer links them
    }
}

TEST(TransferLegs, SameCurrencyPairHasNoConversion) {
    const TransferShape shape = buildTransferShape(transferOf(40, 40, false));
    for (const QJsonObject& row : {shape.first, *shape.second}) {
        EXPECT_EQ(row["amount"].toDouble(), 40);
        EXPECT_FALSE(row.contains("original_amount"));
        EXPECT_FALSE(row.contains("exchange_rate"));
    }
}

TEST(TransferLegs, GoalPaymentsLinkRecordAndWalletLeg) {
    // recordLink is the key that holds the goal's id in the first row, legLink the key that holds
    // the same id in the wallet's row. A challenge shares both keys with savings but uses its own
    // id, 9 instead of 7, and is told apart by the additional challenge_id.
    struct Case { TransferMode mode; const char* type; const char* recordLink; qint64 goal; const char* legLink; const char* source; const char* messageIn; };
    const Case cases[] = {
        {TransferMode::savings, "Savings", "savings_id", 7, "linking_savings_id", "transfer", "Transfer to savings"},
        {TransferMode::challenge, "Challenge", "savings_id", 9, "linking_savings_id", "transfer", "Transfer to savings"},
        {TransferMode::debt, "Debt", "debt_id", 8, "linking_debt_id", "transfer_debt", "Transfer to debt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TransferShape shape = buildTransferShape(goalOf(c.mode));
        const QJsonObject& record = shape.first;
        const QJsonObject& leg = *shape.second;
        EXPECT_EQ(shape.source, c.source);
        EXPECT_EQ(record["type"].toString(), c.type);
        EXPECT_EQ(record[c.recordLink].toInteger(), c.goal);
        // The record belongs to the goal and names no wallet; the money leaving wallet 1 is
        // carried by the second row alone.
        EXPECT_FALSE(record.contains("wallet_id"));
        EXPECT_FALSE(record.contains("original_amount"));
        EXPECT_EQ(leg["wallet_id"].toInteger(), 1);
        EXPECT_EQ(leg["source_wallet_id"].toInteger(), 1);
        EXPECT_EQ(leg[c.legLink].toInteger(), c.goal);
        EXPECT_EQ(leg["message_in"].toString(), c.messageIn);
        const bool challenge = c.mode == TransferMode::challenge;
        EXPECT_EQ(record.contains("challenge_id"), challenge);
        EXPECT_EQ(leg.contains("challenge_id"), challenge);
    }
}

TEST(TransferLegs, GoalInAnotherCurrencyGetsTheConvertedAmount) {
    TransferSaveInput in = goalOf(TransferMode::savings);
    in.goalCode = QStringLiteral("JPY");
    in.goalRate = 149.5;
    in.sent = 2.5;
    const TransferShape shape = buildTransferShape(in);
    // 2.5 × 149.5 = 373.75, rounded to 374.
    EXPECT_EQ(shape.first["amount"].toDouble(), 374);  // whole yen, halves away from zero
    EXPECT_EQ(shape.first["original_amount"].toDouble(), 2.5);
    EXPECT_EQ(shape.first["original_currency"].toString(), "USD");
    // The stored rate is taken from the rounded amount, 374 / 2.5 = 149.6, and not from the 149.5
    // that was put in. That way original amount times rate gives back the saved amount.
    EXPECT_DOUBLE_EQ(shape.first["exchange_rate"].toDouble(), 374 / 2.5);
    EXPECT_EQ(shape.second->value("amount").toDouble(), 2.5);  // the wallet pays in its own currency

    // Without a rate the goal's amount can't be worked out, so the input is refused with a message
    // naming the currency pair.
    in.goalRate.reset();
    const std::optional<TransferNotice> refusal = transferRefusal(in, QDateTime::currentDateTime());
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->message.contains("USD → JPY"));
}

TEST(TransferLegs, LoanRepaymentIsOneRowByDirection) {
    TransferSaveInput in = goalOf(TransferMode::lendBorrow);
    TransferShape lent = buildTransferShape(in);
    EXPECT_FALSE(lent.second);
    EXPECT_EQ(lent.source, "transfer_loan");
    EXPECT_EQ(lent.first["type"].toString(), "Lend");
    // The chosen wallet is still in.from, yet for money lent it is the destination, since a
    // repayment brings the money back.
    EXPECT_EQ(lent.first["destination_wallet_id"].toInteger(), 1);
    EXPECT_FALSE(lent.first.contains("source_wallet_id"));
    EXPECT_EQ(lent.first["loan_id"].toInteger(), 11);

    // For money borrowed the direction turns: the same wallet 1 now pays and becomes the source.
    in.loan->direction = QStringLiteral("borrowed");
    TransferShape borrowed = buildTransferShape(in);
    EXPECT_EQ(borrowed.first["type"].toString(), "Borrow");
    EXPECT_EQ(borrowed.first["source_wallet_id"].toInteger(), 1);
    EXPECT_FALSE(borrowed.first.contains("destination_wallet_id"));
}

TEST(TransferLegs, RefusalsByMode) {
    // A fixed time keeps the challenge case independent of the day the test runs.
    const QDateTime now = QDateTime::fromString("2026-05-01T12:00:00", Qt::ISODate);
    // Each case alters a valid input; an empty title means that no refusal is expected. Two unset
    // wallets are reported as the same wallet, not as a missing receiver, so the equality check
    // wins when both apply.
    struct Case { const char* name; std::function<void(TransferSaveInput&)> change; QString title; };
    const Case cases[] = {
        {"same wallet", [](TransferSaveInput& in) { in.to = 1; }, "Transfer should not be done within the same wallet"},
        {"both unset", [](TransferSaveInput& in) { in.from.reset(); in.to.reset(); }, "Transfer should not be done within the same wallet"},
        {"no receiving wallet", [](TransferSaveInput& in) { in.to.reset(); }, "No receiving wallet selected"},
        {"receiving wallet 0", [](TransferSaveInput& in) { in.to = 0; }, "No receiving wallet selected"},
        {"unknown receiving wallet", [](TransferSaveInput& in) { in.to = 99; }, "No receiving wallet selected"},
        {"no savings", [](TransferSaveInput& in) { in.mode = TransferMode::savings; in.savingsId.reset(); }, "No savings selected"},
        {"no challenge", [](TransferSaveInput& in) { in.mode = TransferMode::challenge; in.challenge.reset(); }, "No challenge selected"},
        {"ended challenge", [](TransferSaveInput& in) {
             in.mode = TransferMode::challenge;
             // 36 hours before now, so the challenge is over. The next case keeps the builder's
             // empty end date, which never counts as ended.
             in.challenge->achieveDate = QDateTime::fromString("2026-04-30T00:00:00", Qt::ISODate);
         }, "Challenge ended"},
        {"open challenge without end", [](TransferSaveInput& in) { in.mode = TransferMode::challenge; }, QString()},
        {"no loan", [](TransferSaveInput& in) { in.mode = TransferMode::lendBorrow; in.loan.reset(); }, "No loan record selected"},
        {"no debt", [](TransferSaveInput& in) { in.mode = TransferMode::debt; in.debtId.reset(); }, "No debt selected"},
        {"valid transfer", [](TransferSaveInput&) {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferSaveInput in = goalOf(TransferMode::transfer);
        c.change(in);
        const std::optional<TransferNotice> refusal = transferRefusal(in, now);
        EXPECT_EQ(refusal ? refusal->title : QString(), c.title);
    }
}

// An unrecognised name falls back to debt instead of failing.
TEST(TransferLegs, UnknownModeNameIsDebt) {
    EXPECT_EQ(transferModeFromName(QStringLiteral("Whatever")), TransferMode::debt);
    EXPECT_EQ(transferModeFromName(QStringLiteral("LendBorrow")), TransferMode::lendBorrow);
}
