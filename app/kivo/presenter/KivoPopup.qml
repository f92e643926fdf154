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
    // The popup opened last is drawn on top: popups that a sheet holds (a picker in a
    // form) would otherwise stack by the order they were made and open behind it.
    onAboutToShow: {
        hiding = false
        z = overCover ? coverZ + 1 : topLayerZ() + 1
    }
    // Layers at or above this height (the toast) stay over every popup.
    readonly property real aboveAllZ: 1000000
    // A cover (the app lock's screen) lies at this height over every popup and the toast;
    // only a popup that belongs to it (`overCover`) opens above it.
    readonly property real coverZ: 2000000
    property bool overCover: false
    function topLayerZ() {
        let top = 0
        const layers = Overlay.overlay ? Overlay.overlay.children : []
        for (let i = 0; i < layers.length; ++i) {
            const layer = layers[i]
            if (layer !== contentItem.parent && layer.visible && layer.z < aboveAllZ) top = Math.max(top, layer.z)
        }
        return top
    }
    onAboutToHide: hiding = true
    onActiveFocusChanged: if (!activeFocus && visible && !hiding) Qt.callLater(popup.reclaimFocus)
    function reclaimFocus() {
        if (!visible || hiding || activeFocus || !contentItem || !contentItem.parent) return
        let holder = contentItem.Window.activeFocusItem
        while (holder && holder.parent !== Overlay.overlay) holder = holder.parent
        // A popup opened later holds it rightly: it is drawn above this one.
        if (holder && stackedAbove(holder, contentItem.parent)) return
        popup.forceActiveFocus()
    }
    function stackedAbove(a, b) { return a.z !== b.z ? a.z > b.z : layerIndex(a) > layerIndex(b) }
    function layerIndex(item) {
        const layers = Overlay.overlay ? Overlay.overlay.children : []
        for (let i = 0; i < layers.length; ++i) if (layers[i] === item) return i
        return -1
    }

    // A press or wheel turn on the popup that nothing in it takes ends here, under its
    // content: the page below never sees it (its tap handlers would fire through the
    // popup's rows, which are often tap handlers that take no press themselves).
    MouseArea {
        objectName: "popupPressStop"
        parent: popup.contentItem ? popup.contentItem.parent : null
        anchors.fill: parent
        z: -0.5
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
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
