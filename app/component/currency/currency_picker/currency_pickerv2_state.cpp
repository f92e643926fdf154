/*
 * Remembers the picked currency code and copies each choice, with its symbol, into the app state's
 * temporary currency.
 */
#include "component/currency/currency_picker/currency_pickerv2_state.h"

#include "app_state.h"

void CurrencyPickerv2State::setSelectedCurrency(const QString& code) {
    if (code == _selectedCurrency) return;
    _selectedCurrency = code;
    emit selectedCurrencyChanged();
}

void CurrencyPickerv2State::choose(const QVariantMap& entry) {
    const QString code = entry.value(QStringLiteral("code")).toString();
    const QString symbol = entry.value(QStringLiteral("symbol")).toString();
    // The early return inside covers only the local code and its signal; the app state below is
    // written even when the same currency is chosen again.
    setSelectedCurrency(code);
    FFAppState& state = FFAppState::instance();
    state.update([&] {
        state.updateTempSelectedCurrencyStruct([&](CurrencyDataStruct& c) {
            c.code = code;
            c.symbol = symbol;
        });
    });
}
