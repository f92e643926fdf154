import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A phone-sized window that shows the chat page with the app's dialogs and the memory
// sheet over it.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    property alias page: loader.item

    function openPage(url, properties) { loader.setSource(url, properties) }

    Loader {
        id: loader
        anchors.fill: parent
    }
    PresenterHost {}
    CategorisationRuleSheetHost {}
}
