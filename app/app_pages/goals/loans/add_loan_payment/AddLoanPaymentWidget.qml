import QtQuick
import Dovra

// The add repayment page: the shared repayment form with the question whether the
// money went through a wallet, its Yes/No pills and, while Yes, the wallet chips.
Item {
    id: page
    objectName: "addLoanPaymentPage"
    property RoutePageEntry routePage
    property var loan: ({})
    readonly property alias pageState: formState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    AddLoanPaymentWidgetState {
        id: formState
        loan: page.loan
    }
    LoanPaymentFormPage {
        anchors.fill: parent
        formState: formState
        headingKey: "add_loan_payment.title" // Add repayment
        intro: formState.introText

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            // Did you just receive the money into a wallet? / Did you just pay from a wallet?
            text: page.text(formState.lent ? "loans.received_into_wallet_question" : "add_loan_payment.paid_from_wallet_question")
            textStyle: KivoTheme.titleSmall
        }
        Row {
            spacing: 8
            WalletPickerChip {
                objectName: "moveMoneyYes"
                label: page.text("loans.yes")
                selected: formState.moveMoney
                onTapped: formState.moveMoney = true
            }
            WalletPickerChip {
                objectName: "moveMoneyNo"
                label: page.text("loans.no")
                selected: !formState.moveMoney
                onTapped: formState.moveMoney = false
            }
        }
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
