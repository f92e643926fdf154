import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A phone-sized window that shows one form page, as the router would.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    property alias page: loader.item

    function openPage(url, properties) { loader.setSource(url, properties) }

    Loader {
        id: loader
        objectName: "formLoader"
        anchors.fill: parent
    }
}
