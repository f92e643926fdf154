/*
 * Adds up the figures handed to the card and formats them as amounts. The texts are computed on
 * each read and not stored, so textsChanged must be emitted whenever a figure or the app state
 * changes; the constructor wires both sources to it.
 */
#include "component/transactions/spending_details/spending_details_widget_state.h"

#include <QVariantMap>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "services/currency/main_currency_service.h"

SpendingDetailsWidgetState::SpendingDetailsWidgetState(QObject* parent) : QObject(parent) {
    connect(this, &SpendingDetailsWidgetState::inputChanged, this, &SpendingDetailsWidgetState::textsChanged);
    // The amount format and the wallet selection live in the app state.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SpendingDetailsWidgetState::textsChanged);
}

double SpendingDetailsWidgetState::total() const {
    // With initial balance 100, income 50, transfer -20 and expense 30 the total is 100, or 0 when
    // the initial balance is hidden.
    return (showInitialBalance_ ? initialBalance_ : 0) + income_ + transfer_ - expense_;
}

QString SpendingDetailsWidgetState::symbol() const {
    const QString fallback = currencySymbol_.isEmpty() ? QStringLiteral("$") : currencySymbol_;
    const QString symbol = MainCurrencyService::instance().totalsSymbol(fallback, FFAppState::instance().walletsViewedTogether());
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

QString SpendingDetailsWidgetState::text(double value) const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(value, f.shortForm(), symbol(), f.dotSeparator(), f.currencyAfter());
}

void SpendingDetailsWidgetState::setFigures(const QVariantMap& figures) {
    // A missing key reads as 0, false or empty, so each call replaces all six figures. The signal
    // comes after the last one, so listeners don't see old and new figures mixed.
    expense_ = figures.value(QStringLiteral("expense")).toDouble();
    income_ = figures.value(QStringLiteral("income")).toDouble();
    transfer_ = figures.value(QStringLiteral("transfer")).toDouble();
    showInitialBalance_ = figures.value(QStringLiteral("showInitialBalance")).toBool();
    initialBalance_ = figures.value(QStringLiteral("initialBalance")).toDouble();
    currencySymbol_ = figures.value(QStringLiteral("currencySymbol")).toString();
    emit inputChanged();
}
