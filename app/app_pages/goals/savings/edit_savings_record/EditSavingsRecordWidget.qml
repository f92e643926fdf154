import QtQuick
import Dovra

// The edit savings record page: the shared record form over the stored record, with
// "Delete record" and its dialog.
Item {
    id: page
    objectName: "editSavingsRecordPage"
    property RoutePageEntry routePage
    property var savings: ({})
    property var savingsTransaction: ({})
    property var availableWallet: []
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditSavingsRecordWidgetState {
        id: formState
        savings: page.savings
        savingsTransaction: page.savingsTransaction
        availableWallet: page.availableWallet
    }
    GoalRecordFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "tblycsbv", item: "uf0x6yik", amount: "amvuqzol", date: "kvuaanju", fromWallet: "oyb8khva",
                save: "ep1ag5mq", remove: "asaqwg5w"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtRecordWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtRecordModel.Savings
        record: page.savingsTransaction
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
