import QtQuick
import Dovra

// The page the add and edit record pages of goals, debts, challenges and loans share, in
// the form frame: note, amount, date, the transfer question (add page) or the page's
// own lines (`belowDate`), and the wallet chips while a leg is written.
GoalFormFrame {
    id: frame
    // Whether the page asks the transfer question (the add pages).
    property bool asksTransfer: false
    property string walletsTitle: frame.text("fromWallet")
    // The line shown without wallets; empty: the empty chip row instead.
    property string noWalletsText: ""
    property alias belowDate: belowDateSlot.data
    // The wallets the page was opened with, for its state; unset where the state finds
    // its own (the repayment pages).
    property var availableWallet

    Binding {
        target: frame.formState
        property: "availableWallet"
        value: frame.availableWallet
        when: frame.availableWallet !== undefined
    }

    fields: [
        FormTextField {
            objectName: "itemField"
            width: parent.width
            label: frame.text("item")
            errorText: frame.formState.itemError
            onEdited: function (text) { frame.formState.itemText = text }
            Component.onCompleted: text = frame.formState.itemText
        },
        GoalAmountField {
            form: frame.formState
            width: parent.width
            labelText: frame.text("amount")
        },
        FormTile {
            objectName: "dateField"
            width: parent.width
            label: frame.text("date")
            onTapped: frame.pickDate(frame.formState.chosenDate)
            KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
            KivoText { objectName: "dateText"; text: frame.formState.dateText; textStyle: KivoTheme.bodyLarge }
        },
        GoalYesNoQuestion {
            visible: frame.asksTransfer
            width: parent.width
            text: frame.text("question")
            yesText: frame.text("yes")
            noText: frame.text("no")
            answer: frame.formState.transfer
            yesOffered: frame.formState.transferOffered
            namePrefix: "transfer"
            onAnswered: function (yes) { frame.formState.transfer = yes }
        },
        Column {
            id: belowDateSlot
            width: parent.width
            spacing: 10
        },
        GoalWalletChips {
            visible: frame.formState.showsWallets
            width: parent.width
            title: frame.walletsTitle
            noWalletsText: frame.noWalletsText
            chips: frame.formState.walletChips
            onChosen: function (walletId) { frame.formState.chooseWallet(walletId) }
        }
    ]
}
