import QtQuick
import Dovra

// The dialog that deletes a savings record, a debt repayment or a challenge record
// with its wallet leg: "Are you sure?", what goes, Cancel and a red Confirm. A
// confirmed delete closes the dialog and the page under it.
DeleteConfirmationPopup {
    id: dialog
    objectName: "confirmDeleteSavingsDebtRecord"
    property alias kind: model.kind
    property alias record: model.record
    readonly property alias dialogModel: model

    question: model.title // Are you sure?
    message: model.message
    cancelText: model.cancelText
    confirmText: model.confirmText
    deleting: model.deleting
    namePrefix: "deleteRecord"
    confirm: function () { return model.deleteTask() }

    ConfirmDeleteSavingsDebtRecordModel {
        id: model
        onDeleted: dialog.close()
    }
}
