import QtQuick
import Dovra

// The edit loan page: the shared loan form over the stored loan, its direction locked
// once anything is repaid, with "Delete lend/borrow" and its dialog.
LoanFormPage {
    id: page
    objectName: "editLoanPage"
    property var loan: ({})

    formState: EditLoanWidgetState {
        id: form
        loan: page.loan
    }
    directionLocked: form.directionLocked
    loanKeys: ({heading: "edit_loan.title", title: "edit_loan.title_optional", titleHint: {lent: "edit_loan.title_hint_lent", borrowed: "edit_loan.title_hint_borrowed"},
               counterpartyLabel: {lent: "edit_loan.borrower_hint", borrowed: "edit_loan.lender_hint"}, remove: "edit_loan.delete"})
    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Loan
        item: page.loan
    }
}
