import QtQuick
import Dovra

// The recurring forms' amount: the amount input, the chip of the currency it is typed
// in, and under them, for another currency than the wallet's, what it is worth in the
// wallet's currency today. The form passes `entryCurrency` back in from
// `entryCurrencyChosen`.
Column {
    id: field
    property string label
    property string initialAmountText
    property string entryCurrency
    property string errorText
    readonly property alias fieldState: state
    signal entryCurrencyChosen(string code)
    signal edited(string plainText)

    spacing: 4

    RecurringAmountFieldState {
        id: state
        entryCurrency: field.entryCurrency
        initialAmountText: field.initialAmountText
        onCurrencySheetRequested: function (markedCode) {
            currencySheet.showCurrencySelectionSheet(markedCode, function (entry) { state.currencyPicked(entry.code) })
        }
        onEntryCurrencyChosen: function (code) { field.entryCurrencyChosen(code) }
        onAmountConverted: function (plain) { field.edited(plain) }
    }

    Row {
        width: parent.width
        spacing: 8
        CommaTextField {
            id: amountInput
            objectName: "recurringAmountInput"
            width: parent.width - chip.width - 8
            labelText: field.label
            hintText: state.hintText
            value: state.amountText
            errorText: field.errorText
            onValueEdited: function (plain) {
                state.amountTyped(plain)
                field.edited(plain)
            }
        }
        CurrencyChip {
            id: chip
            objectName: "recurringCurrencyChip"
            y: (amountInput.field.height - height) / 2
            code: state.chipCode
            onTapped: state.pickCurrency()
        }
    }
    KivoText {
        objectName: "recurringRateNote"
        visible: text.length > 0
        x: 16
        width: parent.width - 16
        wrapMode: Text.WordWrap
        text: state.noteText
        textStyle: KivoTheme.bodySmall
    }

    CurrencySelectionWidget { id: currencySheet }
}
