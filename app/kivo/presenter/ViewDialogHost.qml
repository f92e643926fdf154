import QtQuick
import QtQuick.Controls
import Dovra

// Shows the presenter's current view dialog: the opener's view, bound to its state, in a
// transparent frame that fills the window, without inset or shadow. The view draws its
// own card and closes on a tap beside it; Escape, the back key and the mouse's back
// button close it without a result here.
KivoPopup {
    id: host
    objectName: "viewDialogHost"
    readonly property ViewDialogRequest request: AppPresenter.currentView

    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    background: Item {}
    // A view whose state says it may not be dismissed is closed only by its opener.
    dismissible: !(request && request.viewState && request.viewState.dismissible === false)
    // A view whose state says so opens over the cover (the lock screen's own prompt).
    overCover: !!(request && request.viewState && request.viewState.overCover === true)
    // A view whose state is `suspended` (a page it opened is on top) hides and comes
    // back later, still open.
    readonly property bool suspended: request !== null && request.viewState !== null && request.viewState.suspended === true
    visible: request !== null && !suspended
    onClosed: if (request && !suspended) request.dismiss()
    onRequestChanged: {
        if (request) loader.setSource(request.view, {viewState: request.viewState})
        else loader.source = ""
        // The host stays open from one view to the next: each takes its own height.
        if (request && visible)
            z = request.viewState && request.viewState.overCover === true ? coverZ + 1 : topLayerZ() + 1
    }

    contentItem: Loader {
        id: loader
        focus: true
        // The view leaves the keyboard to the popup unless it holds it.
        onLoaded: item.forceActiveFocus()
    }
}
