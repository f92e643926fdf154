import QtQuick
import QtQuick.Controls
import Dovra

// The page the add and edit record pages of goals and debts share: heading and close
// button, the subtitle (add page), note, amount, date, the transfer question (add
// page), the wallet chips while a leg is written, Save and, on the edit page,
// "Delete record". A tap outside a field takes the keyboard away.
Item {
    id: frame
    required property GoalRecordFormState formState
    // The catalogue keys of the page's texts, by use.
    required property var keys
    // Whether the page asks the transfer question (the add pages).
    property bool asksTransfer: false
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(name) { return frame.keys[name] ? CatalogueText.get(frame.keys[name], frame.lang) : "" }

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
            spacing: 20

            Item {
                width: parent.width
                height: 40
                KivoText {
                    objectName: "formHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.text("heading")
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
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.text("subtitle")
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            FormTextField {
                objectName: "itemField"
                width: parent.width
                label: frame.text("item")
                errorText: frame.formState.itemError
                onEdited: function (text) { frame.formState.itemText = text }
                Component.onCompleted: text = frame.formState.itemText
            }

            CommaTextField {
                objectName: "amountField"
                width: parent.width
                labelText: frame.text("amount")
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                errorText: frame.formState.amountError
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }

            FormTile {
                objectName: "dateField"
                width: parent.width
                label: frame.text("date")
                onTapped: datePicker.openOn(frame.formState.chosenDate)
                KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "dateText"; text: frame.formState.dateText; textStyle: KivoTheme.bodyLarge }
            }

            Column {
                visible: frame.asksTransfer
                width: parent.width
                spacing: 10
                KivoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: frame.text("question")
                    textStyle: KivoTheme.titleSmall
                }
                Row {
                    spacing: 8
                    WalletPickerChip {
                        objectName: "transferYes"
                        label: frame.text("yes")
                        selected: frame.formState.transfer
                        enabled: frame.formState.transferOffered
                        opacity: enabled ? 1 : 0.4
                        onTapped: if (enabled) frame.formState.transfer = true
                    }
                    WalletPickerChip {
                        objectName: "transferNo"
                        label: frame.text("no")
                        selected: !frame.formState.transfer
                        onTapped: frame.formState.transfer = false
                    }
                }
            }

            Column {
                visible: frame.formState.showsWallets
                width: parent.width
                spacing: 10
                KivoText { text: frame.text("fromWallet"); textStyle: KivoTheme.titleSmall }
                WalletChipRow {
                    objectName: "walletChips"
                    width: parent.width
                    chips: frame.formState.walletChips
                    onChosen: function (walletId) { frame.formState.chooseWallet(walletId) }
                }
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                text: frame.text("save")
                options.height: 50
                options.borderRadius: 16
                action: function () { return frame.formState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                visible: frame.keys.remove !== undefined
                width: parent.width
                text: frame.text("remove")
                options.height: 50
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { frame.deleteRequested() }
            }
        }
    }

    KivoDatePicker {
        id: datePicker
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
