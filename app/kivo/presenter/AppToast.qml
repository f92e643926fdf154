import QtQuick
import QtQuick.Controls
import Dovra

// The app's one toast: a dark blue rounded card above the keyboard that fades in,
// and fades out when the presenter lets it go; a tap dismisses it. It stands above a
// page's bottom button marked with a ToastClearance; over anything else, a press on it
// also goes on to what lies under it: the user never waits for it to fade.
Item {
    id: toast
    objectName: "appToast"
    // Above every open sheet and dialog: a toast raised from a sheet ("Link copied")
    // would otherwise sit behind it, unseen.
    parent: Overlay.overlay
    z: 1000000
    readonly property int shownId: AppPresenter.toastId
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    // Room left under the toast for the marked buttons, taken when it appears.
    property real clearance: 0

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.leftMargin: 16
    anchors.rightMargin: 16
    anchors.bottomMargin: 16 + Math.max(keyboardHeight, clearance)
    height: card.height
    visible: AppPresenter.toastShown
    opacity: 0

    // A replaced toast goes at once; the new one fades in from its first frame.
    onShownIdChanged: if (AppPresenter.toastShown) {
        clearance = AppPresenter.toastClearance(parent)
        fadeOut.stop()
        opacity = 0
        fadeIn.restart()
    }
    Connections {
        target: AppPresenter
        function onToastChanged() {
            if (AppPresenter.toastShown && AppPresenter.toastLeaving && !fadeOut.running) {
                fadeIn.stop()
                fadeOut.leavingId = AppPresenter.toastId
                fadeOut.restart()
            }
        }
    }
    NumberAnimation { id: fadeIn; target: toast; property: "opacity"; to: 1; duration: 200 }
    SequentialAnimation {
        id: fadeOut
        property int leavingId: 0
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 200 }
        ScriptAction { script: AppPresenter.finishToast(fadeOut.leavingId) }
    }

    Rectangle {
        id: card
        width: parent.width
        height: message.implicitHeight + 28
        radius: 16
        color: "#386783"
        Text {
            id: message
            objectName: "appToastText"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            text: AppPresenter.toastMessage
            color: "white"
            font: KivoTheme.bodyMedium.font
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                AppPresenter.dismissToast(AppPresenter.toastId)
                mouse.accepted = false
            }
        }
    }
}
