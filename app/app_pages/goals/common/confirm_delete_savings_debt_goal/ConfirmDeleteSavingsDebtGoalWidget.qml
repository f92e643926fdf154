import QtQuick
import Dovra

// The dialog that deletes a savings goal, a debt or a loan with its records: the
// question with the item's title, Cancel and a red Confirm.
GoalDeleteDialog {
    objectName: "confirmDeleteSavingsDebtGoal"
    property alias kind: model.kind
    property alias item: model.item

    question: model.question
    cancelKey: "elgwrinw"
    confirmKey: "eom23p13"
    dialogModel: ConfirmDeleteSavingsDebtGoalModel { id: model }
}
