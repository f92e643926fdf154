import QtQuick
import Dovra

// The create-category sheet's body: a title and an icon for a new category of
// `categoryType` in the current wallet. `done` once it is saved.
CategoryFormSheet {
    id: sheet
    objectName: "createCategory"
    property alias categoryType: createState.categoryType
    readonly property alias sheetState: createState
    signal done()
    readonly property string lang: LocalizationsScope.languageCode

    function reset() { createState.reset() }

    formState: CreateCategoryWidgetState {
        id: createState
        onDone: sheet.done()
    }
    heading: CatalogueText.get("hvoq7eah", lang)
    hint: CatalogueText.get("1wr6irtq", lang)
    buttonText: CatalogueText.get("le23u0hy", lang)
}
