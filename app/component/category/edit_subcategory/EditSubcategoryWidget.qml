import QtQuick
import Dovra

// The edit-subcategory sheet's body: the subcategory's title. `done` once saved.
CategoryFormSheet {
    id: sheet
    objectName: "editSubcategory"
    property alias subcategory: editState.subcategory
    readonly property alias sheetState: editState
    readonly property string lang: LocalizationsScope.languageCode
    signal done()

    showIcon: false
    formState: EditSubcategoryWidgetState {
        id: editState
        onDone: sheet.done()
    }
    heading: CatalogueText.get("0a2a5yes", lang)
    hint: CatalogueText.get("91hpsv7o", lang)
    buttonText: CatalogueText.get("3kw1z108", lang)
}
