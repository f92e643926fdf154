import QtQuick
import QtQuick.Controls
import Dovra

// Stands in for the app's searchable currency sheet until it is built: a plain list
// of codes with the current one marked.
KivoChoiceSheet {
    id: sheet
    objectName: "currencySheet"
    property string markedCode
    signal picked(string code)

    delegate: ItemDelegate {
        required property string modelData
        objectName: "currencyChoice_" + modelData
        width: sheet.availableWidth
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
