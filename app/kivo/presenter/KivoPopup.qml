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

    // A tap handler of the page below, or a press in a popup under this one, may take
    // the keyboard focus while this popup opens, and Escape would then go there. While
    // open, the popup takes the focus back from anything but the popups above it.
    property bool hiding: false
    onAboutToShow: hiding = false
    onAboutToHide: hiding = true
    onActiveFocusChanged: if (!activeFocus && visible && !hiding) Qt.callLater(popup.reclaimFocus)
    function reclaimFocus() {
        if (!visible || hiding || activeFocus || !contentItem || !contentItem.parent) return
        let holder = contentItem.Window.activeFocusItem
        while (holder && holder.parent !== Overlay.overlay) holder = holder.parent
        // Popup items stack in the overlay in the order they opened.
        if (holder && layerIndex(holder) > layerIndex(contentItem.parent)) return
        popup.forceActiveFocus()
    }
    function layerIndex(item) {
        const layers = Overlay.overlay ? Overlay.overlay.children : []
        for (let i = 0; i < layers.length; ++i) if (layers[i] === item) return i
        return -1
    }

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
