import QtQuick
import Dovra

// The dialog that deletes a savings goal, a debt or a loan with its records: the
// question with the item's title, Cancel and a red Confirm. A confirmed delete closes
// the dialog and the page under it.
DeleteConfirmationPopup {
    id: dialog
    objectName: "confirmDeleteSavingsDebtGoal"
    property alias kind: model.kind
    property alias item: model.item
    readonly property alias dialogModel: model

    question: model.question
    deleting: model.deleting
    cancelKey: "elgwrinw"
    confirmKey: "eom23p13"
    confirm: function () { return model.deleteTask() }

    ConfirmDeleteSavingsDebtGoalModel {
        id: model
        onDeleted: dialog.close()
    }
}
