import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A phone-sized window with the app's presenter host, in which a test makes one sheet,
// dialog or control from its URL (`make`) and reads it back as `made`.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    property var made: null

    function make(url, properties) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        made = component.createObject(window.contentItem, properties || {})
        return made
    }

    PresenterHost { anchors.fill: parent }
}
