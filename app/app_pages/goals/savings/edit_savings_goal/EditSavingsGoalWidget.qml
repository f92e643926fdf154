import QtQuick
import Dovra

// The edit savings goal page: the shared goal form over the stored goal, with
// "Delete savings" and its dialog.
SavingsGoalFormPage {
    id: page
    objectName: "editSavingsGoalPage"
    property var savings: ({})

    formState: EditSavingsGoalWidgetState {
        savings: page.savings
    }
    keys: ({heading: "cybmaf9n", title: "2bu5p3ke", currency: "megqqu64", amount: "cm55mh3h",
            weekly: "1joa2g9o", monthly: "o9bef8eb", recurrenceHint: "dmyp9wxf", targetDate: "1ugqna0e",
            save: "jpsynqym", remove: "h3dok9nn"})
    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Savings
        item: page.savings
    }
}
