import QtQuick
import Dovra

// The edit loan page: the shared loan form over the stored loan, its direction locked
// once anything is repaid, with "Delete lend/borrow" and its dialog.
Item {
    id: page
    objectName: "editLoanPage"
    property RoutePageEntry routePage
    property var loan: ({})
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditLoanWidgetState {
        id: formState
        loan: page.loan
    }
    LoanFormPage {
        id: form
        anchors.fill: parent
        formState: formState
        directionLocked: formState.directionLocked
        keys: ({heading: "edtlonx1", titleLabel: "ttloptx1", titleHint: {lent: "vctlntx1", borrowed: "hlpfmmx1"},
                counterpartyLabel: {lent: "borrwhx1", borrowed: "lendrhx1"}, remove: "dllonbx1"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Loan
        item: page.loan
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
