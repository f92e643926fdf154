import QtQuick
import Dovra

// Shows the consent dialog that ConsentDialogPresenter opened, centred over the window
// at most 360 wide; a tap beside it, Escape or the back button closes it unanswered.
KivoPopup {
    id: host
    objectName: "consentDialogHost"
    readonly property ConsentDialogState dialog: ConsentDialogPresenter.current
    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    background: Item {}
    visible: dialog !== null && !dialog.closed
    onClosed: if (dialog && !dialog.closed) dialog.dismiss()

    contentItem: MouseArea {
        objectName: "consentDialogFrame"
        onClicked: host.close()
        KivoShadow { target: card; color: "#26000000"; offsetY: 4; blur: 16 }
        Loader {
            id: card
            active: host.dialog !== null
            anchors.centerIn: parent
            width: Math.min(360, parent.width - 48)
            sourceComponent: ConsentDialogWidget {
                dialogState: host.dialog
                width: card.width
                height: implicitHeight
            }
        }
    }
}
