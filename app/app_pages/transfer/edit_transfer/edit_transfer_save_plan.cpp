/*
 * Turns the edited values of a transfer into column changes for its one or two rows, without
 * storing anything itself. The edited leg gets the entered values, and a linked leg gets the
 * shared wallets and date, plus amount, item and note when both are updated. Conversion columns
 * are filled last because they depend on both final amounts.
 */
#include "app_pages/transfer/edit_transfer/edit_transfer_save_plan.h"

#include "services/currency/exchange_rate_service.h"

namespace {

QJsonValue idValue(std::optional<qint64> id) { return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null); }
QJsonValue noteValue(const QString& note) { return note.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note); }

// Without an original amount the currency is null too, whatever code is passed.
void addConversion(QJsonObject& data, std::optional<double> originalAmount, const QString& currency,
                   std::optional<double> rate) {
    data.insert(QStringLiteral("original_amount"), originalAmount ? QJsonValue(*originalAmount) : QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("original_currency"),
                originalAmount && !currency.isEmpty() ? QJsonValue(currency) : QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("exchange_rate"), rate ? QJsonValue(*rate) : QJsonValue(QJsonValue::Null));
}

}  // namespace

QList<InputRowChange> editTransferSavePlan(const EditTransferSaveInput& in) {
    const std::optional<qint64> editedWallet = in.isInLeg ? in.destinationWalletId : in.sourceWalletId;
    const std::optional<qint64> otherWallet = in.isInLeg ? in.sourceWalletId : in.destinationWalletId;

    QJsonObject edited;
    edited.insert(QStringLiteral("item"), in.item);
    edited.insert(QStringLiteral("note"), noteValue(in.note));
    edited.insert(QStringLiteral("amount"), in.amount);
    edited.insert(QStringLiteral("date"), in.date);
    edited.insert(QStringLiteral("wallet_id"), idValue(editedWallet));
    edited.insert(QStringLiteral("source_wallet_id"), idValue(in.sourceWalletId));
    edited.insert(QStringLiteral("destination_wallet_id"), idValue(in.destinationWalletId));
    // An unlinked leg yields a single change, with no conversion columns in it.
    if (!in.linkingId) return {{in.legId, edited}};

    QJsonObject other;
    other.insert(QStringLiteral("wallet_id"), idValue(otherWallet));
    other.insert(QStringLiteral("date"), in.date);
    other.insert(QStringLiteral("source_wallet_id"), idValue(in.sourceWalletId));
    other.insert(QStringLiteral("destination_wallet_id"), idValue(in.destinationWalletId));

    // Unless a new amount follows below, the linked leg keeps this one, and the rate absorbs the
    // edit.
    std::optional<double> otherAmount = in.linkedAmount;
    if (in.updateBoth) {
        std::optional<double> followed;
        if (!in.cross) followed = in.amount;
        else if (in.rate) followed = ExchangeRateService::roundFor(in.linkedCurrency, in.amount * *in.rate);
        if (followed) other.insert(QStringLiteral("amount"), *followed);
        other.insert(QStringLiteral("item"), in.item);
        other.insert(QStringLiteral("note"), noteValue(in.note));
        if (followed) otherAmount = followed;
    }

    // These are references, so the conversion columns land in the objects returned below.
    QJsonObject& incoming = in.isInLeg ? edited : other;
    QJsonObject& outgoing = in.isInLeg ? other : edited;
    if (!in.cross) {
        addConversion(incoming, std::nullopt, {}, std::nullopt);
        addConversion(outgoing, std::nullopt, {}, std::nullopt);
    } else {
        const std::optional<double> sent = in.isInLeg ? otherAmount : std::optional<double>(in.amount);
        const std::optional<double> received = in.isInLeg ? std::optional<double>(in.amount) : otherAmount;
        // Both amounts must be positive, as each is a divisor; otherwise the conversion keys are
        // left out, not nulled. Sent 100 and received 80 give the incoming leg original 100 at
        // rate 0.8, and the outgoing leg original 80 at 1.25.
        if (sent && received && *sent > 0 && *received > 0) {
            addConversion(incoming, *sent, in.sourceCode, *received / *sent);
            addConversion(outgoing, *received, in.destinationCode, *sent / *received);
        }
    }
    return {{in.legId, edited}, {*in.linkingId, other}};
}
