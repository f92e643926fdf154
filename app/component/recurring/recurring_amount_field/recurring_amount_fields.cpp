/*
 * Turns a typed amount and its currency into the columns to store for a recurring row, with the
 * wallet's currency as the base. The amount column is always in the wallet's currency; a foreign
 * entry also keeps what was typed.
 */
#include "component/recurring/recurring_amount_field/recurring_amount_fields.h"

#include "app_state.h"
#include "services/currency/exchange_rate_service.h"

QString recurringWalletCurrency() {
    const QString code = FFAppState::instance().currentWallet().currency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code.toUpper();
}

std::optional<QJsonObject> recurringAmountFields(const std::optional<QString>& entryCurrency, double amount,
                                                 bool clearOriginal) {
    const QString wallet = recurringWalletCurrency();
    QJsonObject columns;
    if (!entryCurrency || entryCurrency->isEmpty() || entryCurrency->toUpper() == wallet) {
        columns.insert(QStringLiteral("amount"), amount);
        // Explicit nulls overwrite an earlier foreign entry in an update; left out, the columns
        // would not be mentioned at all.
        if (clearOriginal) {
            columns.insert(QStringLiteral("original_amount"), QJsonValue::Null);
            columns.insert(QStringLiteral("original_currency"), QJsonValue::Null);
        }
        return columns;
    }
    const QString code = entryCurrency->toUpper();
    const std::optional<double> rate = ExchangeRateService::instance().rate(code, wallet);
    // No rate means no columns, so the caller must handle an empty result instead of storing an
    // unconverted amount.
    if (!rate) return std::nullopt;
    // 10 typed at a rate of 1.1 stores 11 here and 10 as the original.
    columns.insert(QStringLiteral("amount"), ExchangeRateService::roundFor(wallet, amount * *rate));
    columns.insert(QStringLiteral("original_amount"), amount);
    columns.insert(QStringLiteral("original_currency"), code);
    return columns;
}
