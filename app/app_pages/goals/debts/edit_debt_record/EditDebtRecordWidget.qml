import QtQuick
import Dovra

// The edit debt record page: the shared record form over the stored repayment, with
// "Delete record" and its dialog.
GoalRecordFormPage {
    id: page
    objectName: "editDebtRecordPage"
    property var debt: ({})
    property var debtTransaction: ({})

    formState: EditDebtRecordWidgetState {
        debt: page.debt
        debtTransaction: page.debtTransaction
    }
    keys: ({heading: "4mq1g9zn", item: "n552d2e0", amount: "mmlbo5j7", date: "5oa44de3", fromWallet: "nald7z5y",
            save: "cfwoysnj", remove: "jjcetaof"})
    deleteDialog: ConfirmDeleteSavingsDebtRecordWidget {
        kind: ConfirmDeleteSavingsDebtRecordModel.Debt
        record: page.debtTransaction
    }
}
