import QtQuick
import Dovra

// Stands in for a page its feature has not built yet: the route's name and each
// parameter as the route decoded it.
Item {
    id: page
    objectName: "routePlaceholder"
    property string routeName
    property var parameters: []

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 64 }
        spacing: 12

        KivoText {
            objectName: "routePlaceholderTitle"
            text: page.routeName
            textStyle: KivoTheme.headlineMedium
        }
        Repeater {
            model: page.parameters
            delegate: KivoText {
                required property var modelData
                width: parent.width
                wrapMode: Text.WrapAnywhere
                text: modelData.name + ": " + modelData.value
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
        }
    }
}
