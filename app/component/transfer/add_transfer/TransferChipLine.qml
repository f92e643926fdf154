import QtQuick
import Dovra

// One sideways-scrolling line of choice chips (wallets or goals) with an optional
// leading badge: "repeat" or "flag" for savings goals, "lent" or "borrowed" for loans.
Flickable {
    id: line
    property var chips: []
    property string chipPrefix: "chip"
    signal chipTapped(int index, var chip)

    width: parent ? parent.width : 0
    height: 44
    contentWidth: chipRow.width
    contentHeight: 44
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: chipRow
        spacing: 8
        Repeater {
            model: line.chips
            delegate: Row {
                id: chipItem
                required property var modelData
                required property int index
                objectName: line.chipPrefix + "_" + index
                spacing: 6
                Rectangle {
                    readonly property string badge: chipItem.modelData.badge || ""
                    readonly property bool lent: badge === "lent"
                    visible: badge.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 14
                    color: badge === "lent" ? Qt.rgba(KivoTheme.success.r, KivoTheme.success.g, KivoTheme.success.b, 0.15)
                         : badge === "borrowed" ? Qt.rgba(KivoTheme.error.r, KivoTheme.error.g, KivoTheme.error.b, 0.15)
                         : KivoTheme.primary50
                    KivoIcon {
                        anchors.centerIn: parent
                        size: 16
                        name: parent.badge === "repeat" ? "repeat" : parent.badge === "flag" ? "flag"
                            : parent.lent ? "arrow_upward" : "arrow_downward"
                        color: parent.badge === "lent" ? KivoTheme.success
                             : parent.badge === "borrowed" ? KivoTheme.error : KivoTheme.primary
                    }
                }
                WalletPickerChip {
                    label: chipItem.modelData.label
                    selected: chipItem.modelData.selected
                    onTapped: line.chipTapped(chipItem.index, chipItem.modelData)
                }
            }
        }
    }
}
