import QtQuick
import Dovra

// Asks before a category is deleted. `cancelled` or `deleted` tells the opener.
CategoryConfirmCard {
    id: dialog
    objectName: "confirmDeleteCategory"
    property alias category: deleteState.category
    readonly property alias dialogState: deleteState
    readonly property string lang: LocalizationsScope.languageCode
    signal deleted()

    ConfirmDeleteCategoryWidgetState {
        id: deleteState
        onDeleted: dialog.deleted()
    }
    heading: CatalogueText.get("9uc61g8f", lang)
    message: CatalogueText.get("4waem3a4", lang)
    cancelText: CatalogueText.get("oysh2mxe", lang)
    confirmText: CatalogueText.get("1u4m1dky", lang)
    confirmAction: function () { return deleteState.confirm() }
}
