import QtQuick
import Dovra

// The card that asks before a transfer (both of its legs) is deleted: Cancel closes
// it; Confirm deletes and reports `deleted`.
Rectangle {
    id: card
    objectName: "confirmDeleteTransfer"
    property var transfer: ({})
    signal cancelled()
    signal deleted()

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ConfirmDeleteTransferWidgetState {
        id: deleteState
        transfer: card.transfer
        onDeleted: card.deleted()
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        KivoText {
            width: parent.width
            text: card.text("0omehktg") // Are you sure?
            textStyle: KivoTheme.headlineSmall
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("62qeqbie") // You will be deleting the transfers from both wallets and ...
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: "confirmDeleteTransferCancel"
                width: (parent.width - 12) / 2
                text: card.text("n7qiwc2g") // Cancel
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: "confirmDeleteTransferConfirm"
                width: (parent.width - 12) / 2
                text: card.text("b80xxn1w") // Confirm
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return deleteState.deleteTask() }
            }
        }
    }
}
