import QtQuick
import Dovra

// The amount as typed in a foreign currency, under a row ("10.5 EUR"); nothing at all
// (no size) when the row was typed in its wallet's currency.
Item {
    id: line
    objectName: "originalAmountLine"
    property var originalAmount: null
    property var originalCurrency: null
    property var walletCurrency: null
    readonly property bool shown: OriginalAmountRules.showsFor(originalAmount, originalCurrency, walletCurrency)
    readonly property alias text: label.text

    visible: shown
    implicitWidth: shown ? label.implicitWidth : 0
    implicitHeight: shown ? label.implicitHeight : 0

    KivoText {
        id: label
        objectName: "originalAmountText"
        anchors.fill: parent
        text: line.shown ? OriginalAmountRules.textFor(line.originalAmount, line.originalCurrency) : ""
        textStyle: KivoTheme.labelSmall
        elide: Text.ElideRight
    }
}
