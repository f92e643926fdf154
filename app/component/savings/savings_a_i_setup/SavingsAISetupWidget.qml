import QtQuick
import Dovra

// One savings proposal: a piggy-bank badge with the title, and its amount.
Item {
    id: row
    SavingsAISetupModel {}
    property var suggestion: ({})
    property string symbol
    property bool invalid: false
    signal amountTyped(string text)

    implicitHeight: 52
    Rectangle {
        id: chip
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(row.width * 0.5)
        height: 40
        radius: 20
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        Row {
            id: chipRow
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26; radius: 13
                color: KivoTheme.primary50
                KivoIcon { anchors.centerIn: parent; name: "savings"; size: 16; color: KivoTheme.primary }
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                width: chip.width - 56
                elide: Text.ElideRight
                text: row.suggestion.title || ""
                textStyle: KivoTheme.bodyMedium
            }
        }
    }
    ProposalAmountField {
        objectName: row.objectName + "Amount"
        anchors.left: chip.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        firstText: row.suggestion.amountText || ""
        symbol: row.symbol
        invalid: row.invalid
        onAmountTyped: function (text) { row.amountTyped(text) }
    }
}
