import QtQuick
import Dovra

// The card that asks before one transaction is deleted: Cancel closes it; Confirm
// deletes the row and reports `deleted`.
Rectangle {
    id: card
    objectName: "confirmDeleteTransaction"
    property var transaction: ({})
    signal cancelled()
    signal deleted()

    function text(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ConfirmDeleteTransactionWidgetState {
        id: deleteState
        transaction: card.transaction
        onDeleted: card.deleted()
    }

    // A light shadow under the card.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: parent.radius
        color: "#14000000"
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        KivoText {
            width: parent.width
            text: card.text("rx9zh8c6") // Are you sure?
            textStyle: KivoTheme.headlineSmall
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("y5tdry64") // You won't be able to retrieve this record back after dele...
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: "confirmDeleteCancel"
                width: (parent.width - 12) / 2
                text: card.text("05uf440w") // Cancel
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: "confirmDeleteConfirm"
                width: (parent.width - 12) / 2
                text: card.text("bh6dhuhb") // Confirm
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return deleteState.deleteTask() }
            }
        }
    }
}
