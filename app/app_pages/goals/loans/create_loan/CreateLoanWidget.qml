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
        keys: ({heading: "newlonx1", titleLabel: "f8wtdm54", titleHint: {lent: "vactlnx1", borrowed: "hmrnvx01"},
                counterpartyLabel: {lent: "borrwlbx", borrowed: "lendrlbx"},
                counterpartyHint: {lent: "alicehx1", borrowed: "mumhintx"}, pickFromToday: true})

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            // Did you just lend the money out of a wallet? / Did you just receive the money into a wallet?
            text: page.text(formState.lent ? "didlntx1" : "didrcvx1")
            textStyle: KivoTheme.titleSmall
        }
        Row {
            spacing: 8
            WalletPickerChip {
                objectName: "moveMoneyYes"
                label: page.text("yslblx01")
                selected: formState.moveMoney
                onTapped: formState.moveMoney = true
            }
            WalletPickerChip {
                objectName: "moveMoneyNo"
                label: page.text("nolblx01")
                selected: !formState.moveMoney
                onTapped: formState.moveMoney = false
            }
        }
        KivoText {
            visible: formState.moveMoney
            text: page.text(formState.lent ? "frmwltx1" : "towltbx1") // From wallet / To wallet
            textStyle: KivoTheme.titleSmall
        }
        KivoText {
            objectName: "noWallets"
            visible: formState.moveMoney && formState.walletChips.length === 0
            text: page.text("nowltax1") // No wallets available.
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
