import QtQuick
import QtQuick.Controls
import Dovra

// The page that changes or deletes one recurring transaction.
Item {
    id: page
    objectName: "editRecurringPage"
    property RoutePageEntry routePage
    property var recurringTransaction: ({})
    readonly property alias pageState: editState

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    EditRecurringTransactionWidgetState {
        id: editState
        recurringTransaction: page.recurringTransaction
    }

    RecurringFormPage {
        anchors.fill: parent
        form: editState
        digitsOnlyInterval: true
        titleText: page.text("zs6y1kbl") // Edit recurring transaction
        keys: ({expense: "4wyl7leh", income: "5w535pxz", item: "h9puc2xv", amount: "5cgmlc8t", date: "lwqp7fd0",
                interval: "fqgt30ox", day: "vgnxi9vs", week: "wav79ia3", month: "pw78lz1j", year: "ygtb9aiq"})

        FFButtonWidget {
            objectName: "saveButton"
            width: parent.width
            text: page.text("sh1d55d5") // Confirm
            enabled: editState.ready
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return editState.saveTask() }
        }
        FFButtonWidget {
            objectName: "deleteButton"
            width: parent.width
            text: page.text("7frrbcnp") // Delete
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.error
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { deleteDialog.open() }
        }
    }

    KivoPopup {
        id: deleteDialog
        objectName: "deleteRecurringDialog"
        property bool deleted: false
        anchors.centerIn: parent
        width: Math.min(440, (parent ? parent.width : 440) - 48)
        padding: 0
        background: Item {}
        onAboutToShow: deleted = false
        onClosed: editState.deleteDialogClosed(deleted)
        contentItem: ConfirmDeleteRecurringTransactionWidget {
            definition: page.recurringTransaction
            onCancelled: deleteDialog.close()
            onDeleted: {
                deleteDialog.deleted = true
                deleteDialog.close()
            }
        }
    }
}
