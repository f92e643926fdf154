import QtQuick
import Dovra

// The dialog that deletes a savings record, a debt repayment or a challenge record
// with its wallet leg:
// "Are you sure?", what goes, Cancel and a red Confirm. A confirmed delete closes the
// dialog and the page under it; while it runs, neither Cancel, Escape nor a tap
// outside closes the dialog.
KivoPopup {
    id: dialog
    objectName: "confirmDeleteSavingsDebtRecord"
    property alias kind: model.kind
    property alias record: model.record
    readonly property alias dialogModel: model

    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 488) - 48)
    padding: 0
    dismissible: !model.deleting
    background: Item {}

    ConfirmDeleteSavingsDebtRecordModel {
        id: model
        onDeleted: dialog.close()
    }

    contentItem: Rectangle {
        implicitHeight: content.implicitHeight + 48
        radius: 24
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        TapHandler { onTapped: dialog.forceActiveFocus() }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            KivoText {
                width: parent.width
                text: model.title // Are you sure?
                textStyle: KivoTheme.titleMedium
            }
            KivoText {
                objectName: "deleteRecordMessage"
                width: parent.width
                wrapMode: Text.WordWrap
                text: model.message
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Row {
                width: parent.width
                topPadding: 12
                spacing: 12
                FFButtonWidget {
                    objectName: "deleteRecordCancel"
                    width: (parent.width - 12) / 2
                    enabled: !model.deleting
                    text: model.cancelText
                    options.height: 40
                    options.borderRadius: 16
                    options.color: KivoTheme.lightGrey
                    options.textStyle: KivoTheme.bodyLarge
                    action: function () { dialog.close() }
                }
                FFButtonWidget {
                    objectName: "deleteRecordConfirm"
                    width: (parent.width - 12) / 2
                    text: model.confirmText
                    options.height: 40
                    options.borderRadius: 16
                    options.color: KivoTheme.error
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                    action: function () { return model.deleteTask() }
                }
            }
        }
    }
}
