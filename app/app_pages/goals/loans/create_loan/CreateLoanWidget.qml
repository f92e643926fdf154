import QtQuick
import Dovra

// The create loan page: the shared loan form with the wallet question, its Yes/No
// pills and, while Yes, the wallet chips.
Item {
    id: page
    objectName: "createLoanPage"
    property RoutePageEntry routePage
    property var availableWallet: []
    readonly property alias pageState: formState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    CreateLoanWidgetState {
        id: formState
        availableWallet: page.availableWallet
    }
    LoanFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "create_loan.title", titleLabel: "f8wtdm54", titleHint: {lent: "create_loan.title_hint_lent", borrowed: "create_loan.title_hint_borrowed"},
                counterpartyLabel: {lent: "create_loan.borrower", borrowed: "create_loan.lender"},
                counterpartyHint: {lent: "create_loan.borrower_hint", borrowed: "create_loan.lender_hint"}, pickFromToday: true})

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            // Did you just lend the money out of a wallet? / Did you just receive the money into a wallet?
            text: page.text(formState.lent ? "create_loan.lent_from_wallet_question" : "loans.received_into_wallet_question")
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
        KivoText {
            visible: formState.moveMoney
            text: page.text(formState.lent ? "loans.from_wallet" : "loans.to_wallet") // From wallet / To wallet
            textStyle: KivoTheme.titleSmall
        }
        KivoText {
            objectName: "noWallets"
            visible: formState.moveMoney && formState.walletChips.length === 0
            text: page.text("loans.no_wallets") // No wallets available.
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        WalletChipRow {
            objectName: "walletChips"
            visible: formState.moveMoney && formState.walletChips.length > 0
            width: parent.width
            chips: formState.walletChips
            onChosen: function (walletId) { formState.chooseWallet(walletId) }
        }
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
