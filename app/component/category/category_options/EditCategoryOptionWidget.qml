import QtQuick
import QtQuick.Controls
import Dovra

// The category's option card on the detail page: edit opens the edit sheet (the card
// closes after it), delete the confirmation (the card stays after "Cancel";
// `categoryDeleted` after a delete).
Item {
    id: options
    objectName: "editCategoryOption"
    EditCategoryOptionModel {}
    property var category: ({})
    signal categoryDeleted()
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
            editText: CatalogueText.get("17uknjk8", options.lang)
            deleteText: CatalogueText.get("xlce50s3", options.lang)
            onEditTapped: editSheet.open()
            onDeleteTapped: deleteDialog.open()
        }
    }

    KivoSheet {
        id: editSheet
        objectName: "editCategorySheet"
        EditCategoryWidget {
            id: editForm
            width: parent.width
            category: options.category
            onDone: editSheet.close()
        }
        onAboutToShow: editForm.sheetState.reset()
        onClosed: options.close()
    }
    KivoPopup {
        id: deleteDialog
        objectName: "deleteCategoryDialog"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(440, parent.width - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteCategoryWidget {
            category: options.category
            onCancelled: deleteDialog.close()
            onDeleted: {
                deleteDialog.close()
                options.close()
                options.categoryDeleted()
            }
        }
    }
}
