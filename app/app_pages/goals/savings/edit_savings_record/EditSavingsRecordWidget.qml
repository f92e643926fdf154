import QtQuick
import Dovra

// The edit savings record page: the shared record form over the stored record, with
// "Delete record" and its dialog.
GoalRecordFormPage {
    id: page
    objectName: "editSavingsRecordPage"
    property var savings: ({})
    property var savingsTransaction: ({})

    formState: EditSavingsRecordWidgetState {
        savings: page.savings
        savingsTransaction: page.savingsTransaction
    }
    keys: ({heading: "tblycsbv", item: "uf0x6yik", amount: "amvuqzol", date: "kvuaanju", fromWallet: "oyb8khva",
            save: "ep1ag5mq", remove: "asaqwg5w"})
    deleteDialog: ConfirmDeleteSavingsDebtRecordWidget {
        kind: ConfirmDeleteSavingsDebtRecordModel.Savings
        record: page.savingsTransaction
    }
}
