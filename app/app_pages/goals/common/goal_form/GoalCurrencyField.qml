import QtQuick
import Dovra

// A money goal form's currency: its label, the chosen code with its symbol, and the
// currency picker over the whole field, which writes the app state's chosen currency.
Column {
    id: field
    // The text of "Currency - "; its trailing dash is dropped.
    required property string label
    required property string code
    required property string symbol

    spacing: 6
    KivoText { text: field.label.replace(/\s*-\s*$/, ""); textStyle: KivoTheme.titleSmall }
    GoalPanel {
        width: parent.width
        height: 50
        radius: 12
        KivoText {
            objectName: "currencyText"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: field.code + " (" + field.symbol + ")"
            textStyle: KivoTheme.bodyMedium
        }
        CurrencyPickerv2 {
            anchors.fill: parent
            initialCode: field.code
        }
    }
}
