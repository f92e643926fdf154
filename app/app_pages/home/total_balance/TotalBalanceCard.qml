import QtQuick
import QtQuick.Layouts
import Dovra

// The total balance and savings card: each line sums its amounts per currency and
// scrolls sideways when they do not fit; a one-pixel divider between the two lines.
// No space at all when neither line shows.
Item {
    id: card
    objectName: "totalBalanceCard"
    required property TotalBalanceCardState cardState

    visible: cardState.shown
    implicitHeight: cardState.shown ? box.implicitHeight : 0

    component AmountRow: Flickable {
        id: row
        property var line: ({})
        Layout.fillWidth: true
        Layout.preferredHeight: rowContent.implicitHeight
        contentWidth: rowContent.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        // A line that overflows keeps its drags, also past its ends (stopped at its
        // bounds it would hand them to the page's period swipe); one that fits leaves
        // them to the swipe.
        interactive: contentWidth > width
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        Row {
            id: rowContent
            spacing: 0
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: row.line.label || ""
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            Item { width: row.line.codeShown ? 4 : 8; height: 1 }
            Repeater {
                model: row.line.entries || []
                delegate: Row {
                    required property var modelData
                    required property int index
                    spacing: 4
                    KivoText {
                        visible: modelData.code.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.code
                        textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
                    }
                    KivoText {
                        objectName: "amountRowText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
                    }
                    Rectangle {
                        visible: index < row.line.entries.length - 1
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9; height: 16
                        color: "transparent"
                        Rectangle { anchors.centerIn: parent; width: 1; height: 16; color: KivoTheme.alternate }
                    }
                }
            }
        }
    }

    KivoShadow { target: box; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
    Rectangle {
        id: box
        width: parent.width
        implicitHeight: lines.implicitHeight + 24
        radius: 16
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        ColumnLayout {
            id: lines
            x: 16; y: 12
            width: parent.width - 32
            spacing: 10
            AmountRow {
                objectName: "totalBalanceLine"
                visible: card.cardState.showBalance
                line: card.cardState.balanceRow
            }
            Rectangle {
                visible: card.cardState.showBalance && card.cardState.showSavings
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: KivoTheme.alternate
            }
            AmountRow {
                objectName: "savingsLine"
                visible: card.cardState.showSavings
                line: card.cardState.savingsRow
            }
        }
    }
}
