import QtQuick
import Dovra

// Asks before a subcategory is deleted. `cancelled` or `deleted` tells the opener.
CategoryConfirmCard {
    id: dialog
    objectName: "confirmDeleteSubcategory"
    property alias subcategory: deleteState.subcategory
    readonly property alias dialogState: deleteState
    readonly property string lang: LocalizationsScope.languageCode
    signal deleted()

    ConfirmDeleteSubcategoryWidgetState {
        id: deleteState
        onDeleted: dialog.deleted()
    }
    heading: CatalogueText.get("wom33gjh", lang)
    message: CatalogueText.get("p6uw34ao", lang)
    cancelText: CatalogueText.get("agp12igj", lang)
    confirmText: CatalogueText.get("j64nexz9", lang)
    confirmAction: function () { return deleteState.confirm() }
}
