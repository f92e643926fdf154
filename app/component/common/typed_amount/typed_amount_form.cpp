/*
 * Keeps two separate texts: the one put into the field, announced through the callback, and the
 * typed one, copied to the app state. Setting one leaves the other alone.
 */
#include "component/common/typed_amount/typed_amount_form.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"

TypedAmountForm::TypedAmountForm(std::function<void()> fieldValueChanged)
    : fieldValueChanged_(std::move(fieldValueChanged)) {}

void TypedAmountForm::setAmountFieldValue(const QString& value) {
    amountFieldValue_ = value;
    // The callback is called unchecked, so the form must pass a real one.
    fieldValueChanged_();
}

void TypedAmountForm::setTypedAmount(const QString& text) {
    typedAmount_ = text;
    FFAppState::instance().setAmountText(text);
}

double TypedAmountForm::typedAmount() const { return parseFormattedAmount(typedAmount_); }
