import QtQuick
import QtQuick.Controls
import Dovra

// Stands in for the app's subcategory sheet until it is built: the chosen category's
// subcategories, as a list to tap.
FormSheet {
    id: sheet
    objectName: "subcategorySheet"
    property var choices: []
    signal chosen(var subcategory)

    Flickable {
        width: parent.width
        height: Math.min(list.implicitHeight, 420)
        contentHeight: list.implicitHeight
        clip: true
        Column {
            id: list
            width: parent.width
            Repeater {
                model: sheet.choices
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "subcategoryChoice_" + index
                    width: list.width
                    height: 44
                    contentItem: KivoText {
                        text: modelData.title
                        textStyle: KivoTheme.bodyLarge
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: {
                        sheet.chosen(modelData)
                        sheet.close()
                    }
                }
            }
        }
    }
}
