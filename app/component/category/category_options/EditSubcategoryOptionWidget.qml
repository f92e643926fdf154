import QtQuick
import QtQuick.Controls
import Dovra

// A subcategory's option card on the detail page: edit opens the edit sheet, delete
// the confirmation; the card closes after either.
Item {
    id: options
    objectName: "editSubcategoryOption"
    EditSubcategoryOptionModel {}
    property var subcategory: ({})
    readonly property string lang: LocalizationsScope.languageCode

    // Where the card opens, in window coordinates.
    property real cardX: 0
    property real cardY: 0
    readonly property real cardWidth: cardPopup.implicitWidth
    signal closed()
    function open() { cardPopup.open() }
    function close() { cardPopup.close() }

    KivoPopup {
        id: cardPopup
        objectName: options.objectName + "Card"
        x: options.cardX
        y: options.cardY
        padding: 0
        background: Item {}
        onClosed: options.closed()
        contentItem: CategoryOptionCard {
            editText: CategoryTexts.editSubcategory(options.lang)
            deleteText: CategoryTexts.deleteSubcategory(options.lang)
            onEditTapped: editSheet.open()
            onDeleteTapped: deleteDialog.open()
        }
    }

    KivoSheet {
        id: editSheet
        objectName: "editSubcategorySheet"
        EditSubcategoryWidget {
            id: editForm
            width: parent.width
            subcategory: options.subcategory
            onDone: editSheet.close()
        }
        onAboutToShow: editForm.sheetState.reset()
        onClosed: options.close()
    }
    KivoPopup {
        id: deleteDialog
        objectName: "deleteSubcategoryDialog"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(440, parent.width - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteSubcategoryWidget {
            subcategory: options.subcategory
            onCancelled: deleteDialog.close()
            onDeleted: deleteDialog.close()
        }
        onClosed: options.close()
    }
}
