import QtQuick
import Dovra

// The create loan page: the shared loan form with the wallet question, its Yes/No
// pills and, while Yes, the wallet chips.
LoanFormPage {
    id: page
    objectName: "createLoanPage"
    property var availableWallet: []

    formState: CreateLoanWidgetState {
        id: form
        availableWallet: page.availableWallet
    }
    loanKeys: ({heading: "create_loan.title", title: "f8wtdm54", titleHint: {lent: "create_loan.title_hint_lent", borrowed: "create_loan.title_hint_borrowed"},
               counterpartyLabel: {lent: "create_loan.borrower", borrowed: "create_loan.lender"},
               counterpartyHint: {lent: "create_loan.borrower_hint", borrowed: "create_loan.lender_hint"}, pickFromToday: true})

    aboveSave: [
        LoanWalletQuestion {
            width: parent.width
            form: form
            // Did you just lend the money out of a wallet? / Did you just receive the money into a wallet?
            text: page.textOf(form.lent ? "create_loan.lent_from_wallet_question" : "loans.received_into_wallet_question")
        },
        GoalWalletChips {
            visible: form.moveMoney
            width: parent.width
            title: page.textOf(form.lent ? "loans.from_wallet" : "loans.to_wallet") // From wallet / To wallet
            noWalletsText: page.textOf("loans.no_wallets") // No wallets available.
            chips: form.walletChips
            onChosen: function (walletId) { form.chooseWallet(walletId) }
        }
    ]
}
