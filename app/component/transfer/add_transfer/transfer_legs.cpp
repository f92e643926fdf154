/*
 * Turns the sheet's save input into the rows to be written, or into a notice that refuses the
 * save. transferRefusal goes first, because the builders fall back to nulls, zeros or unconverted
 * amounts where it would have refused. fillGoalMessages must also run before buildTransferShape,
 * which copies the messages into the wallet leg. A plain transfer gives an outgoing and an
 * incoming leg, a goal mode gives a goal record and a wallet leg, and a loan gives a single row.
 */
#include "component/transfer/add_transfer/transfer_legs.h"

#include "l10n/currency_strings.h"
#include "l10n/transfer_strings.h"
#include "repositories/loan_rules.h"
#include "services/currency/exchange_rate_service.h"

namespace {

// The amount is in the currency of the row being built, so the two rows of one save can hold
// different numbers. An empty note leaves the column out instead of storing an empty text.
QJsonObject commonColumns(const TransferSaveInput& in, const QString& type, double amount) {
    QJsonObject row;
    row.insert(QStringLiteral("item"), in.item);
    if (!in.note.isEmpty()) row.insert(QStringLiteral("note"), in.note);
    row.insert(QStringLiteral("amount"), amount);
    row.insert(QStringLiteral("date"), in.date);
    row.insert(QStringLiteral("type"), type);
    return row;
}

// The rate is units of the row's own currency for one unit of the original, so original_amount
// times exchange_rate gives amount back. Callers must pass an originalAmount above 0, since it is
// the divisor.
void putConversion(QJsonObject& row, double amount, double originalAmount, const QString& originalCurrency) {
    row.insert(QStringLiteral("original_amount"), originalAmount);
    row.insert(QStringLiteral("original_currency"), originalCurrency);
    row.insert(QStringLiteral("exchange_rate"), amount / originalAmount);
}

// A missing id is written as an explicit null, so the column is present in the row either way.
void putId(QJsonObject& row, const QString& column, std::optional<qint64> id) {
    row.insert(column, id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null));
}

TransferShape transferPair(const TransferSaveInput& in) {
    QJsonObject out = commonColumns(in, QStringLiteral("Transfer"), in.sent);
    putId(out, QStringLiteral("wallet_id"), in.from);
    QJsonObject incoming = commonColumns(in, QStringLiteral("Transfer"), in.received);
    putId(incoming, QStringLiteral("wallet_id"), in.to);
    // Both legs name the same two wallets; only wallet_id tells which side a row belongs to.
    for (QJsonObject* row : {&out, &incoming}) {
        putId(*row, QStringLiteral("source_wallet_id"), in.from);
        putId(*row, QStringLiteral("destination_wallet_id"), in.to);
    }
    // Each leg records the other side as its original. With 80 sent and 100 received, the outgoing
    // leg stores original 100 at rate 0.8 and the incoming leg original 80 at rate 1.25.
    if (in.cross && in.received > 0) putConversion(out, in.sent, in.received, in.toCode);
    if (in.cross && in.sent > 0) putConversion(incoming, in.received, in.sent, in.fromCode);
    return {out, incoming, QStringLiteral("transfer")};
}

// A goal record and its wallet leg; the record carries the goal's currency.
TransferShape goalPair(const TransferSaveInput& in, const QString& type, const QString& recordLink,
                       const QString& legLink, std::optional<qint64> goalId, const QString& source) {
    // When a conversion is needed but no rate is known, the record would take the sent amount
    // unconverted; missingGoalRate refuses that case beforehand.
    const bool convert = goalNeedsConversion(in) && in.goalRate;
    const double recordAmount = convert ? ExchangeRateService::roundFor(in.goalCode, in.sent * *in.goalRate) : in.sent;
    QJsonObject record = commonColumns(in, type, recordAmount);
    putId(record, recordLink, goalId);
    // The stored rate comes from the rounded amount, not from goalRate: 10 sent at 0.3333 and
    // rounded to 3.33 is stored with 0.333, so the row's own figures agree.
    if (convert && in.sent > 0) putConversion(record, recordAmount, in.sent, in.fromCode);
    QJsonObject leg = commonColumns(in, type, in.sent);
    putId(leg, QStringLiteral("wallet_id"), in.from);
    putId(leg, QStringLiteral("source_wallet_id"), in.from);
    putId(leg, legLink, goalId);
    leg.insert(QStringLiteral("message_in"), in.messageIn);
    leg.insert(QStringLiteral("message_out"), in.messageOut);
    // A challenge is linked twice on both rows: by its savings id through the link columns, and by
    // its own id here.
    if (in.mode == TransferMode::challenge && in.challenge) {
        record.insert(QStringLiteral("challenge_id"), in.challenge->challengeId);
        leg.insert(QStringLiteral("challenge_id"), in.challenge->challengeId);
    }
    return {record, leg, source};
}

// The refusals have already asked for a loan.
TransferShape loanRepayment(const TransferSaveInput& in) {
    const LoanRepayment repayment{in.item, in.note, in.sent, in.date, in.loan ? in.loan->direction : QString(),
                                  in.loan ? in.loan->id : 0, in.from};
    return {loanRepaymentRow(repayment), std::nullopt, QStringLiteral("transfer_loan")};
}

// Gives a notice only when the currencies differ and no rate is at hand; otherwise the save may go
// on.
std::optional<TransferNotice> missingGoalRate(const TransferSaveInput& in) {
    if (!goalNeedsConversion(in) || in.goalRate) return std::nullopt;
    return TransferNotice{CurrencyStrings::noRateAvailable(),
                          TransferStrings::noGoalRateMessage(in.fromCode.toUpper(), in.goalCode.toUpper())};
}

}  // namespace

// An unknown currency on either side counts as no conversion, and case is ignored, so "usd" and
// "USD" match. Plain transfers carry their own received amount and loans have no goal record, so
// both are left out.
bool goalNeedsConversion(const TransferSaveInput& in) {
    if (in.mode == TransferMode::transfer || in.mode == TransferMode::lendBorrow) return false;
    return !in.fromCode.isEmpty() && !in.goalCode.isEmpty() && in.fromCode.toUpper() != in.goalCode.toUpper();
}

std::optional<TransferNotice> transferRefusal(const TransferSaveInput& in, const QDateTime& now) {
    switch (in.mode) {
    case TransferMode::transfer:
        // Checked before the receiving wallet itself, so choosing one wallet twice gets its own
        // message.
        if (in.from == in.to) return TransferNotice{TransferStrings::sameWalletTitle(), TransferStrings::sameWalletMessage()};
        // An incoming leg needs a wallet the user was offered.
        if (!in.to || *in.to == 0 || !in.walletIds.contains(*in.to))
            return TransferNotice{TransferStrings::noReceivingWalletTitle(), TransferStrings::noReceivingWalletMessage()};
        return std::nullopt;
    case TransferMode::savings:
        if (!in.savingsId) return TransferNotice{TransferStrings::noSavingsTitle(), TransferStrings::noSavingsMessage()};
        return missingGoalRate(in);
    case TransferMode::challenge:
        if (!in.challenge) return TransferNotice{TransferStrings::noChallengeTitle(), TransferStrings::noChallengeMessage()};
        // A challenge without an end date stays open.
        if (in.challenge->achieveDate && now > *in.challenge->achieveDate)
            return TransferNotice{TransferStrings::challengeEndedTitle(), TransferStrings::challengeEndedMessage()};
        return missingGoalRate(in);
    case TransferMode::lendBorrow:
        if (!in.loan) return TransferNotice{TransferStrings::noLoanTitle(), TransferStrings::noLoanMessage()};
        return std::nullopt;
    case TransferMode::debt:
        if (!in.debtId) return TransferNotice{TransferStrings::noDebtTitle(), TransferStrings::noDebtMessage()};
        return missingGoalRate(in);
    }
    return std::nullopt;
}

// Every mode but debt gets the savings wording, challenges included.
void fillGoalMessages(TransferSaveInput& in) {
    const bool debt = in.mode == TransferMode::debt;
    in.messageIn = debt ? TransferStrings::transferToDebt() : TransferStrings::transferToSavings();
    in.messageOut = debt ? TransferStrings::debtCongratulation() : TransferStrings::savingsCongratulation();
}

TransferShape buildTransferShape(const TransferSaveInput& in) {
    switch (in.mode) {
    case TransferMode::transfer: return transferPair(in);
    case TransferMode::savings:
        return goalPair(in, QStringLiteral("Savings"), QStringLiteral("savings_id"), QStringLiteral("linking_savings_id"),
                        in.savingsId, QStringLiteral("transfer"));
    case TransferMode::challenge:
        // The challenge's link columns hold the id of the savings goal behind it, or null when it
        // has none.
        return goalPair(in, QStringLiteral("Challenge"), QStringLiteral("savings_id"),
                        QStringLiteral("linking_savings_id"), in.challenge ? in.challenge->savingsId : std::nullopt,
                        QStringLiteral("transfer"));
    case TransferMode::lendBorrow: return loanRepayment(in);
    case TransferMode::debt: break;
    }
    // Debt leaves the switch to end here, so the function returns a shape on every path.
    return goalPair(in, QStringLiteral("Debt"), QStringLiteral("debt_id"), QStringLiteral("linking_debt_id"), in.debtId,
                    QStringLiteral("transfer_debt"));
}
