import QtQuick
import Dovra

// Shows one assistant dialog centred over the window, at most 440 wide. A tap beside
// it, Escape or the back button closes it only while its state allows closing.
KivoPopup {
    id: host
    property AssistantDialogState dialog: null
    property Component card
    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    dismissible: dialog !== null && dialog.canClose
    background: Item {}
    visible: dialog !== null && !dialog.closed
    onClosed: if (dialog && !dialog.closed) dialog.dismiss()

    contentItem: MouseArea {
        onClicked: if (host.dialog && host.dialog.canClose) host.close()
        Loader {
            id: cardLoader
            active: host.dialog !== null
            anchors.centerIn: parent
            width: Math.min(440, parent.width - 32)
            sourceComponent: host.card
        }
    }
}
