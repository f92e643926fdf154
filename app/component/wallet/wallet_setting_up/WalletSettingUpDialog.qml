import QtQuick
import Dovra

// The setting-up card as a modal dialog over the whole page while `shown`: centred, at
// most 440 wide, closed neither by a tap outside nor by a key; its page hides it.
KivoPopup {
    id: dialog
    objectName: "walletSettingUpDialog"
    property bool shown: false
    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    dismissible: false
    background: Item {}
    visible: shown
    contentItem: Item {
        Loader {
            anchors.centerIn: parent
            width: Math.min(440, parent.width - 48)
            active: dialog.visible
            sourceComponent: WalletSettingUpWidget {}
        }
    }
}
