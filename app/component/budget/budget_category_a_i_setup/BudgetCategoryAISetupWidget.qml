import QtQuick
import Dovra

// One needs or wants proposal: the category chip (icon and title) and its amount.
Item {
    id: row
    BudgetCategoryAISetupModel {}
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
            CategoryIconWidget {
                anchors.verticalCenter: parent.verticalCenter
                iconImageUrl: row.suggestion.iconUrl || ""
                diameter: 26; imageSize: 16; symbolSize: 16
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                width: chip.width - 52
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
