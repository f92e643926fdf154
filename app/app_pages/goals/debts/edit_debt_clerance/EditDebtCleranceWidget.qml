import QtQuick
import Dovra

// The edit debt page: the money goal form over the stored debt, with
// "Delete debt" and its dialog.
GoalFormPage {
    id: page
    objectName: "editDebtClerancePage"
    property var debt: ({})

    formState: EditDebtCleranceWidgetState {
        debt: page.debt
    }
    keys: ({heading: "jrnvddpo", title: "s8jq0eyb", titleHint: "hrnutix7", currency: "o7k446b6",
            amount: "y6dc717s", targetDate: "26kcek98", save: "rekil4hd", remove: "orn6usq2"})
    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Debt
        item: page.debt
    }
}
