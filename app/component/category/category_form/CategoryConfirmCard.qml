import QtQuick
import Dovra

// The card of the two delete confirmations: heading, message, "Cancel" and a red
// "Confirm" that runs `confirmAction` (its task keeps the button busy).
Rectangle {
    id: card
    property string heading
    property string message
    property string cancelText
    property string confirmText
    property var confirmAction: null
    // The buttons' names, for the dialogs that are no category's.
    property string cancelName: "categoryDeleteCancel"
    property string confirmName: "categoryDeleteConfirm"
    signal cancelled()

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        KivoText {
            width: parent.width
            text: card.heading
            textStyle: KivoTheme.headlineSmall
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.message
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: card.cancelName
                width: (parent.width - 12) / 2
                text: card.cancelText
                options.width: width
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: card.confirmName
                width: (parent.width - 12) / 2
                text: card.confirmText
                options.width: width
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: card.confirmAction
            }
        }
    }
}
