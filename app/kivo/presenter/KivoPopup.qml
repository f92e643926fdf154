import QtQuick
import QtQuick.Controls
import Dovra

// The app's modal popup, which every dialog and sheet builds on: it closes by a tap
// outside, by Escape (or the system back key) and by the mouse's back button.
// `dismissible: false` leaves closing to the popup's own controls.
Popup {
    id: popup
    property bool dismissible: true

    parent: Overlay.overlay
    modal: true
    // Escape reaches only a popup that holds the keyboard focus.
    focus: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose

    // The back button over the popup itself; over the dimmed area outside it the
    // press closes it already.
    MouseArea {
        objectName: "popupBackButtonArea"
        parent: popup.contentItem ? popup.contentItem.parent : null
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        enabled: popup.dismissible
        onClicked: popup.close()
    }
}
