import QtQuick
import Dovra

// A mock of the summary widget with fixed sample figures, not the user's.
Item {
    id: preview
    property var texts
    width: 240
    height: column.implicitHeight + 32

    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.08); offsetY: 4; blur: 16 }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 20
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
    }

    component Figure: Column {
        property string label
        property string amount
        property color amountColor
        spacing: 2
        KivoText { text: parent.label; textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {fontSize: 12, color: KivoTheme.secondaryText}) }
        KivoText { text: parent.amount; textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600, color: parent.amountColor}) }
    }

    Column {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 8
        Item {
            width: parent.width
            height: 24
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Dovra"
                textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 700, color: KivoTheme.primary})
            }
            KivoIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "account_balance_wallet"; size: 20; color: KivoTheme.primaryText }
        }
        Figure { label: preview.texts.balance; amount: "$2,480"; amountColor: KivoTheme.primaryText }
        Row {
            spacing: 32
            Figure { label: preview.texts.income; amount: "+$3,200"; amountColor: "#249689" }
            Figure { label: preview.texts.expense; amount: "-$720"; amountColor: "#FF5963" }
        }
    }
}
