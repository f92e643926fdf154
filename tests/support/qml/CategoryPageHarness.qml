import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A page as the app shows it: the page, and over it the presenter's dialogs and toasts.
ApplicationWindow {
    id: window
    property string pageUrl
    property var pageProperties: ({})
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(window.pageUrl, window.pageProperties)
    }
    PresenterHost {}
}
