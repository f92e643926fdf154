import QtQuick
import Dovra

// The dialog that deletes a savings record or a debt repayment with its wallet leg.
GoalRecordDeleteDialog {
    objectName: "confirmDeleteSavingsDebtRecord"
    property alias kind: model.kind
    property alias record: model.record

    dialogModel: ConfirmDeleteSavingsDebtRecordModel { id: model }
}
