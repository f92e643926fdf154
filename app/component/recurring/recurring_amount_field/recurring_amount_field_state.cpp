/*
 * Keeps the amount as typed beside the text pushed to the input, and works out the currency chip,
 * the hint and the worth in the wallet's currency. Typing changes just the typed text, while an
 * initial text or a currency switch sets both. A picked currency is checked for a rate, the amount
 * is converted, and the form is told; the entry currency itself changes when the form hands it
 * back through setEntryCurrency.
 */
#include "component/recurring/recurring_amount_field/recurring_amount_field_state.h"

#include <cmath>

#include "app_state.h"
#include "component/recurring/recurring_amount_field/recurring_amount_fields.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"
#include "services/currency/exchange_rate_service.h"

namespace {

QString walletSymbol() {
    const QString symbol = FFAppState::instance().currentWallet().currency().symbol();
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

}  // namespace

RecurringAmountFieldState::RecurringAmountFieldState(QObject* parent) : QObject(parent) {
    // The note follows the wallet and the rates; the typing is told by amountTyped.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &RecurringAmountFieldState::displayChanged);
    connect(&ExchangeRateService::instance(), &ExchangeRateService::ratesChanged, this,
            &RecurringAmountFieldState::displayChanged);
}

void RecurringAmountFieldState::setEntryCurrency(const QString& code) {
    if (code == entryCurrency_) return;
    entryCurrency_ = code;
    emit displayChanged();
}

void RecurringAmountFieldState::setInitialAmountText(const QString& text) {
    // The same text set again must not wipe what was typed since. The flag lets the first call
    // through even when it brings an empty text, which equals the starting value.
    if (text == initialAmountText_ && initialTaken_) return;
    initialTaken_ = true;
    initialAmountText_ = text;
    amountText_ = text;
    typedText_ = text;
    emit amountTextChanged();
    emit displayChanged();
}

void RecurringAmountFieldState::amountTyped(const QString& plainText) {
    // amountText_ is left alone, so the input is not fed its own typing back.
    typedText_ = plainText;
    emit displayChanged();
}

double RecurringAmountFieldState::typedAmount() const { return parseFormattedAmount(typedText_); }

bool RecurringAmountFieldState::isForeign() const {
    // Compared in capitals, as recurringWalletCurrency gives its code that way; "eur" in a EUR
    // wallet is not foreign.
    return !entryCurrency_.isEmpty() && entryCurrency_.toUpper() != recurringWalletCurrency();
}

QString RecurringAmountFieldState::chipCode() const {
    return entryCurrency_.isEmpty() ? recurringWalletCurrency() : entryCurrency_.toUpper();
}

QString RecurringAmountFieldState::hintText() const { return isForeign() ? entryCurrency_.toUpper() : walletSymbol(); }

QString RecurringAmountFieldState::noteText() const {
    if (!isForeign()) return {};
    const QString wallet = recurringWalletCurrency();
    const std::optional<double> rate = ExchangeRateService::instance().rate(entryCurrency_.toUpper(), wallet);
    // Without a rate there is no note, rather than a wrong worth; ratesChanged makes the view ask
    // again.
    if (!rate) return {};
    const double converted = ExchangeRateService::roundFor(wallet, typedAmount() * *rate);
    const AmountFormatStruct& format = FFAppState::instance().amountFormat();
    return AppStrings::recurringRateNote(
        formatAmount(converted, false, walletSymbol(), format.dotSeparator(), format.currencyAfter()));
}

void RecurringAmountFieldState::pickCurrency() { emit currencySheetRequested(chipCode()); }

void RecurringAmountFieldState::currencyPicked(const QString& code) {
    const QString picked = code.toUpper();
    const QString current = chipCode();
    const QString wallet = recurringWalletCurrency();
    if (picked.isEmpty() || picked == current) return;
    ExchangeRateService& rates = ExchangeRateService::instance();
    // Checked before anything is changed, so a refused pick leaves amount and currency as they
    // were. A pick of the wallet's own currency needs no such rate and passes.
    if (picked != wallet && !rates.rate(picked, wallet)) {
        showAppSnackBar(AppStrings::noExchangeRateFor(picked));
        return;
    }
    // With nothing typed, or zero, there is nothing to convert and the pick just changes the
    // currency.
    if (typedAmount() > 0) {
        if (const std::optional<double> converted = rates.convert(current, picked, typedAmount())) {
            // Rounded to two decimals whatever the currency: 12.3456 becomes 1234.56, then 1235,
            // then 12.35. A later switch starts from this rounded text, so switching there and
            // back can differ by a little.
            amountText_ = cleanSupabaseNumber(std::round(*converted * 100) / 100);
            typedText_ = amountText_;
            // The app state holds the amount text as well and has to follow the conversion.
            FFAppState::instance().setAmountText(amountText_);
            emit amountTextChanged();
            emit displayChanged();
            emit amountConverted(amountText_);
        }
    }
    // Sent after the converted amount, so the form already has the new number when it learns the
    // currency.
    emit entryCurrencyChosen(picked == wallet ? QString() : picked);
}
