import QtQuick
import Dovra

// The edit repayment page: the shared repayment form over the stored repayment, with
// "Delete record", which asks first.
LoanPaymentFormPage {
    id: page
    objectName: "editLoanPaymentPage"
    property var loan: ({})
    property var payment: ({})

    formState: EditLoanPaymentWidgetState {
        loan: page.loan
        payment: page.payment
    }
    headingKey: "edit_loan_payment.title" // Edit repayment
    deletable: true
    deleteAction: function () { return page.formState.deleteTask() }
}
