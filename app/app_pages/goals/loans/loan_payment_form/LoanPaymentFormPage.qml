import QtQuick
import QtQuick.Controls
import Dovra

// The page the add and edit repayment pages share: heading and close button, the
// page's own lines above the note (the add page's intro), note, amount, date, the
// page's own section (the add page's wallet question), the wallet chips while the
// repayment names a wallet, Save and, on the edit page, "Delete record". A tap
// outside a field takes the keyboard away.
Item {
    id: frame
    required property LoanPaymentFormState formState
    required property string headingKey
    // The intro line under the heading; empty: none.
    property string intro: ""
    // The delete button's action; null: no delete button.
    property var deleteAction: null
    default property alias section: sectionHolder.data

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, frame.lang) }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: frame.forceActiveFocus() }
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true

        Column {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 18

            Item {
                width: parent.width
                height: 40
                KivoText {
                    objectName: "formHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.text(frame.headingKey)
                    textStyle: KivoTheme.headlineSmall
                }
                KivoIconButton {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { frame.formState.close() }
                }
            }
            KivoText {
                objectName: "introText"
                visible: frame.intro !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.intro
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            FormTextField {
                objectName: "itemField"
                width: parent.width
                label: frame.text("loan_payment_form.item_note") // Item/note
                errorText: frame.formState.itemError
                onEdited: function (text) { frame.formState.itemText = text }
                Component.onCompleted: text = frame.formState.itemText
            }
            CommaTextField {
                objectName: "amountField"
                width: parent.width
                labelText: frame.text("ff2f0lvg") // Amount
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }
            FormTile {
                objectName: "dateField"
                width: parent.width
                label: frame.text("pau5z803") // Date
                onTapped: datePicker.openOn(frame.formState.chosenDate)
                KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "dateText"; text: frame.formState.dateText; textStyle: KivoTheme.bodyLarge }
            }

            Column {
                id: sectionHolder
                width: parent.width
                spacing: 10
            }

            Column {
                visible: frame.formState.showsWallets
                width: parent.width
                spacing: 10
                KivoText {
                    text: frame.text(frame.formState.lent ? "loans.to_wallet" : "loans.from_wallet") // To wallet / From wallet
                    textStyle: KivoTheme.titleSmall
                }
                KivoText {
                    objectName: "noWallets"
                    visible: frame.formState.walletChips.length === 0
                    text: frame.text("loans.no_wallets") // No wallets available.
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                }
                WalletChipRow {
                    objectName: "walletChips"
                    visible: frame.formState.walletChips.length > 0
                    width: parent.width
                    chips: frame.formState.walletChips
                    onChosen: function (walletId) { frame.formState.chooseWallet(walletId) }
                }
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                enabled: !frame.formState.saving
                text: frame.text(frame.formState.saving ? "loans.saving" : "loans.save") // Saving… / Save
                options.height: 50
                options.borderRadius: 16
                action: function () { return frame.formState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                visible: frame.deleteAction !== null
                width: parent.width
                text: frame.text("loan_payment_form.delete_record") // Delete record
                options.height: 50
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return frame.deleteAction() }
            }
        }
    }

    KivoDatePicker {
        id: datePicker
        firstDate: new Date(2000, 0, 1)
        lastDate: new Date(2050, 0, 1)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
