import QtQuick
import Dovra

// A money goal form's amount: the typed number in the language's separators, the
// currency's symbol as its hint, and the form's amount error.
CommaTextField {
    required property MoneyGoalForm form

    objectName: "amountField"
    hintText: form.currencySymbol
    value: form.amountFieldValue
    errorText: form.amountError
    onValueEdited: function (plainText) { form.amountEdited(plainText) }
}
