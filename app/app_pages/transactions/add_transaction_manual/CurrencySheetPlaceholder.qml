import QtQuick
import QtQuick.Controls
import Dovra

// Stands in for the app's searchable currency sheet until it is built: a plain list
// of codes with the current one marked.
FormSheet {
    id: sheet
    objectName: "currencySheet"
    property var codes: []
    property string markedCode
    signal picked(string code)

    Flickable {
        width: parent.width
        height: Math.min(list.implicitHeight, 420)
        contentHeight: list.implicitHeight
        clip: true
        Column {
            id: list
            width: parent.width
            Repeater {
                model: sheet.codes
                delegate: ItemDelegate {
                    required property string modelData
                    objectName: "currencyChoice_" + modelData
                    width: list.width
                    height: 44
                    contentItem: Row {
                        spacing: 8
                        KivoText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            textStyle: KivoTheme.bodyLarge
                        }
                        KivoIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData === sheet.markedCode
                            name: "check"
                            size: 18
                            color: KivoTheme.primary
                        }
                    }
                    onClicked: {
                        sheet.picked(modelData)
                        sheet.close()
                    }
                }
            }
        }
    }
}
