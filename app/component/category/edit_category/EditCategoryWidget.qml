import QtQuick
import Dovra

// The edit-category sheet's body: the category's title and icon. `done` once saved.
CategoryFormSheet {
    id: sheet
    objectName: "editCategory"
    property alias category: editState.category
    readonly property alias sheetState: editState
    readonly property string lang: LocalizationsScope.languageCode
    signal done()

    formState: EditCategoryWidgetState {
        id: editState
        onDone: sheet.done()
    }
    heading: CatalogueText.get("mutn5j1c", lang)
    hint: CatalogueText.get("u0aoyd7o", lang)
    buttonText: CatalogueText.get("rn1go0a4", lang)
}
