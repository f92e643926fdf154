import QtQuick
import Dovra

// The edit debt record page: the shared record form over the stored repayment, with
// "Delete record" and its dialog.
GoalRecordFormPage {
    id: page
    objectName: "editDebtRecordPage"
    property var debt: ({})
    property var debtTransaction: ({})
    property var availableWallet: []
    readonly property alias deleteDialog: deleteDialog

    formState: EditDebtRecordWidgetState {
        id: form
        debt: page.debt
        debtTransaction: page.debtTransaction
        availableWallet: page.availableWallet
    }
    keys: ({heading: "4mq1g9zn", item: "n552d2e0", amount: "mmlbo5j7", date: "5oa44de3", fromWallet: "nald7z5y",
            save: "cfwoysnj", remove: "jjcetaof"})
    onDeleteRequested: deleteDialog.open()
    ConfirmDeleteSavingsDebtRecordWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtRecordModel.Debt
        record: page.debtTransaction
    }
}
