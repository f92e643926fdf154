import QtQuick
import Dovra

// The sheet that creates a category while the user is choosing one: a title and an
// icon for a category of `type`, handed to `created` ((title, iconUrl) -> a task; the
// sheet closes once it succeeds and stays open with its input when it fails). It
// writes nothing itself.
KivoSheet {
    id: sheet
    objectName: "createCategorySheet"
    property alias type: createState.categoryType
    property var created: null
    readonly property alias sheetState: createState
    readonly property string lang: LocalizationsScope.languageCode

    onAboutToShow: createState.reset()
    onOpened: form.focusField()

    CategoryFormSheet {
        id: form
        objectName: "createCategoryDuringSelection"
        width: parent.width
        focusOnOpen: true
        buttonEnabled: createState.hasNetworkConnection
        formState: CreateCategoryDuringSelectionWidgetState {
            id: createState
            onCategoryCreated: function (category) {
                const task = sheet.created ? sheet.created(category.title, category.iconImageUrl) : null
                if (task && task.then) task.then(function () { sheet.close() })
                else sheet.close()
            }
        }
        heading: CatalogueText.get("e80mfaof", sheet.lang)  // "Create your category name and icon"
        hint: CatalogueText.get("j40jj8tg", sheet.lang)  // "Title"
        buttonText: CatalogueText.get("jf1qebt5", sheet.lang)  // "Create category"
    }
}
