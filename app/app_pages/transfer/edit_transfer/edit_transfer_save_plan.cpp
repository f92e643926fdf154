#include "app_pages/transfer/edit_transfer/edit_transfer_save_plan.h"

#include "services/currency/exchange_rate_service.h"

namespace {

QJsonObject matchId(qint64 id) {
    QJsonObject match;
    match.insert(QStringLiteral("id"), id);
    return match;
}

QJsonValue idValue(std::optional<qint64> id) { return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null); }
QJsonValue noteValue(const QString& note) { return note.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note); }

QJsonObject conversion(std::optional<double> originalAmount, const QString& currency, std::optional<double> rate) {
    QJsonObject data;
    data.insert(QStringLiteral("original_amount"), originalAmount ? QJsonValue(*originalAmount) : QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("original_currency"),
                originalAmount && !currency.isEmpty() ? QJsonValue(currency) : QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("exchange_rate"), rate ? QJsonValue(*rate) : QJsonValue(QJsonValue::Null));
    return data;
}

}  // namespace

QList<InputUpdate> editTransferSavePlan(const EditTransferSaveInput& in) {
    QList<InputUpdate> plan;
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
    plan.append({matchId(in.legId), edited});
    if (!in.linkingId) return plan;

    QJsonObject other;
    other.insert(QStringLiteral("wallet_id"), idValue(otherWallet));
    other.insert(QStringLiteral("date"), in.date);
    other.insert(QStringLiteral("source_wallet_id"), idValue(in.sourceWalletId));
    other.insert(QStringLiteral("destination_wallet_id"), idValue(in.destinationWalletId));
    plan.append({matchId(*in.linkingId), other});

    std::optional<double> otherAmount = in.linkedAmount;
    if (in.updateBoth) {
        std::optional<double> followed;
        if (!in.cross) followed = in.amount;
        else if (in.rate) followed = ExchangeRateService::roundFor(in.linkedCurrency, in.amount * *in.rate);
        QJsonObject both;
        if (followed) both.insert(QStringLiteral("amount"), *followed);
        both.insert(QStringLiteral("item"), in.item);
        both.insert(QStringLiteral("note"), noteValue(in.note));
        plan.append({matchId(*in.linkingId), both});
        if (followed) otherAmount = followed;
    }

    const qint64 incomingId = in.isInLeg ? in.legId : *in.linkingId;
    const qint64 outgoingId = in.isInLeg ? *in.linkingId : in.legId;
    if (!in.cross) {
        plan.append({matchId(incomingId), conversion(std::nullopt, {}, std::nullopt)});
        plan.append({matchId(outgoingId), conversion(std::nullopt, {}, std::nullopt)});
        return plan;
    }
    const std::optional<double> sent = in.isInLeg ? otherAmount : std::optional<double>(in.amount);
    const std::optional<double> received = in.isInLeg ? std::optional<double>(in.amount) : otherAmount;
    if (!sent || !received || !(*sent > 0) || !(*received > 0)) return plan;
    plan.append({matchId(incomingId), conversion(*sent, in.sourceCode, *received / *sent)});
    plan.append({matchId(outgoingId), conversion(*received, in.destinationCode, *sent / *received)});
    return plan;
}
