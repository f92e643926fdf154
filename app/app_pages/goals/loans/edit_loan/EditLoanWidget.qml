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
        keys: ({heading: "edit_loan.title", titleLabel: "edit_loan.title_optional", titleHint: {lent: "edit_loan.title_hint_lent", borrowed: "edit_loan.title_hint_borrowed"},
                counterpartyLabel: {lent: "edit_loan.borrower_hint", borrowed: "edit_loan.lender_hint"}, remove: "edit_loan.delete"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Loan
        item: page.loan
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
