import QtQuick
import QtQuick.Controls
import Dovra

// Stands in for the app's category sheet until it is built: the wallet's categories
// of the form's type, as a list to tap.
KivoChoiceSheet {
    id: sheet
    objectName: "categorySheet"
    property var selectedId: 0
    signal chosen(var category)

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: "categoryChoice_" + index
        width: sheet.availableWidth
        height: 48
        contentItem: Row {
            spacing: 12
            CategoryIconSmallWidget {
                anchors.verticalCenter: parent.verticalCenter
                iconImageUrl: modelData.iconImageUrl || ""
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.title
                textStyle: KivoTheme.bodyLarge
                font.weight: modelData.id === sheet.selectedId ? Font.DemiBold : Font.Normal
            }
        }
        onClicked: {
            sheet.chosen(modelData)
            sheet.close()
        }
    }
}
