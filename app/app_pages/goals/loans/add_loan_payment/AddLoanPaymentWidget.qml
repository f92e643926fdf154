import QtQuick
import Dovra

// The add repayment page: the shared repayment form with the question whether the
// money went through a wallet, its Yes/No pills and, while Yes, the wallet chips.
LoanPaymentFormPage {
    id: page
    objectName: "addLoanPaymentPage"
    property var loan: ({})

    formState: AddLoanPaymentWidgetState {
        id: form
        loan: page.loan
    }
    headingKey: "add_loan_payment.title" // Add repayment
    subtitle: form.introText
    belowDate: LoanWalletQuestion {
        width: parent.width
        form: form
        // Did you just receive the money into a wallet? / Did you just pay from a wallet?
        text: page.textOf(form.lent ? "loans.received_into_wallet_question" : "add_loan_payment.paid_from_wallet_question")
    }
}
