import QtQuick
import Dovra

// The card that asks before a recurring definition is deleted: Cancel reports
// `cancelled`; Confirm deletes and reports `deleted`.
Rectangle {
    id: card
    objectName: "confirmDeleteRecurring"
    property var definition: ({})
    signal cancelled()
    signal deleted()

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ConfirmDeleteRecurringTransactionModel {
        id: model
        definition: card.definition
        onDeleted: card.deleted()
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("vrzo3cor") // Are you sure you want to remove this recurring transaction?
            textStyle: KivoTheme.bodyLarge
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: "confirmDeleteRecurringCancel"
                width: (parent.width - 12) / 2
                text: card.text("ehhh8c3x") // Cancel
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: "confirmDeleteRecurringConfirm"
                width: (parent.width - 12) / 2
                text: card.text("qcqu4skz") // Confirm
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
                action: function () { return model.deleteTask() }
            }
        }
    }
}
