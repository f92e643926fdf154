import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The router's pages as the app window shows them (its keys and back rules included),
// with the presenter's toasts and the Uncategorised sheet over them.
ApplicationWindow {
    id: window
    required property AppRouter router
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    RouterStackView {
        objectName: "routerStackView"
        anchors.fill: parent
        router: window.router
    }
    PresenterHost {}
    UncategorisedSheetHost {}
}
