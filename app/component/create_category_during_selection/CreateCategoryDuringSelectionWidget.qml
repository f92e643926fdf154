import QtQuick
import QtQuick.Controls
import Dovra

// A bottom sheet with the new category's title; Save hands the record to `created`,
// whose task must succeed before the sheet closes.
KivoSheet {
    id: sheet
    objectName: "createCategorySheet"
    property alias type: createState.type
    // (title, iconUrl) -> a task; a failed task leaves the sheet open.
    property var created: null

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    CreateCategoryDuringSelectionWidgetState { id: createState }

    title: text("e80mfaof")  // "Create your category name and icon"

    Column {
        width: parent ? parent.width : 0
        spacing: 12
        TextField {
            id: titleField
            objectName: "createCategoryTitle"
            width: parent.width
            placeholderText: sheet.text("j40jj8tg")  // "Title"
        }
        KivoText {
            visible: createState.titleError !== ""
            text: createState.titleError
            color: KivoTheme.error
            textStyle: KivoTheme.bodySmall
        }
        FFButtonWidget {
            objectName: "createCategorySave"
            width: parent.width
            text: sheet.text("jf1qebt5")  // "Create category"
            options.height: 44
            options.borderRadius: 12
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () {
                const record = createState.validatedRecord(titleField.text)
                if (!record.title || !sheet.created) return
                sheet.created(record.title, record.iconImageUrl).then(function () { sheet.close() })
            }
        }
    }
}
