import QtQuick
import QtQuick.Controls
import Dovra

// Stands in for the app's subcategory sheet until it is built: the chosen category's
// subcategories, as a list to tap; a category without any says so.
KivoChoiceSheet {
    id: sheet
    objectName: "subcategorySheet"
    signal chosen(var subcategory)

    // There is no subcategory in this category yet.
    emptyText: CatalogueText.get("y46ua9ac", LocalizationsScope.languageCode)
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: "subcategoryChoice_" + index
        width: sheet.availableWidth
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
