import QtQuick
import QtQuick.Controls
import Dovra

// The app's one window: the router's page stack, with the app's toast and dialogs
// above it.
ApplicationWindow {
    id: window
    objectName: "appWindow"
    required property AppRouter router
    width: 390
    height: 844
    visible: true
    title: "Dovra Money Tracker"
    color: KivoTheme.primaryBackground

    RouterStackView {
        anchors.fill: parent
        router: window.router
    }

    PresenterHost {}
}
