import QtQuick
import Dovra

// The wallet picker row: the user's active wallets as chips in one scrolling line, the
// owner's choice selected and centred once; shimmering placeholders until the first
// list arrives. The owner answers onChanged by storing the id and passing it back.
Item {
    id: row
    objectName: "walletPickerRow"
    property var selectedWalletId: null
    signal changed(var wallet)
    readonly property alias rowState: pickerState

    implicitHeight: 44
    height: 44

    WalletPickerRowState {
        id: pickerState
        selectedWalletId: row.selectedWalletId
        active: row.visible
        onChanged: function (wallet) { row.changed(wallet) }
        onListChanged: Qt.callLater(row.scrollToSelected)
    }

    function scrollToSelected() {
        const chip = pickerState.selectedIndex >= 0 ? chips.itemAt(pickerState.selectedIndex) : null
        if (!chip || chip.width <= 0 || strip.width <= 0) return
        const target = pickerState._scrollToSelected(chip.x, chip.width, strip.width, strip.contentWidth, strip.contentX)
        if (target === null || target === undefined) return
        scrollAnimation.to = target
        scrollAnimation.restart()
    }

    Row {
        objectName: "walletPickerPlaceholder"
        visible: !pickerState.hasList
        spacing: 8
        WalletPickerChip {
            objectName: "walletPickerPlaceholderChip"
            visible: pickerState.placeholderName.length > 0
            label: pickerState.placeholderName
            selected: true
        }
        WalletPickerGhostChip { width: 120 }
        WalletPickerGhostChip { visible: pickerState.placeholderName.length === 0; width: 96 }
    }

    Flickable {
        id: strip
        objectName: "walletPickerStrip"
        visible: pickerState.hasList
        anchors.fill: parent
        contentWidth: chipLine.width
        contentHeight: 44
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onWidthChanged: Qt.callLater(row.scrollToSelected)

        NumberAnimation {
            id: scrollAnimation
            target: strip
            property: "contentX"
            duration: 250
            easing.type: Easing.InOutQuad
        }

        Row {
            id: chipLine
            spacing: 8
            onWidthChanged: Qt.callLater(row.scrollToSelected)
            Repeater {
                id: chips
                model: pickerState.chips
                delegate: WalletPickerChip {
                    required property var modelData
                    required property int index
                    objectName: "walletChip_" + index
                    label: modelData.label
                    selected: modelData.selected
                    onTapped: pickerState.tapChip(index)
                }
            }
        }
    }
}
