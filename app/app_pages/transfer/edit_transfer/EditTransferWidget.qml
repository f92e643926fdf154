import QtQuick
import QtQuick.Controls
import Dovra

// The edit page of a transfer: item, amount (with the conversion into the other leg's
// currency), date, note, the two wallets, Save and Delete transfer.
Item {
    id: page
    objectName: "editTransferPage"
    property RoutePageEntry routePage
    // Route parameters, as column maps.
    property var currentTransfer: ({})
    property var availableWallet: []
    readonly property alias pageState: editState

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    EditTransferWidgetState {
        id: editState
        currentTransfer: page.currentTransfer
        availableWallet: page.availableWallet
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside a field takes the keyboard away.
        TapHandler { onTapped: page.forceActiveFocus() }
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
                    objectName: "formTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.text("rz3ef9mt") // Edit transfer
                    textStyle: KivoTheme.headlineSmall
                }
                KivoIconButton {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { editState.close() }
                }
            }
            KivoText {
                visible: AppNavigation.router ? AppNavigation.router.loggedIn : true
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("b6qz250z") // Edit your transfer below.
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            FormTextField {
                objectName: "itemField"
                width: parent.width
                label: page.text("4bgyon9j") // Item
                errorText: editState.itemError
                onEdited: function (text) { editState.itemText = text }
                Component.onCompleted: text = editState.itemText
            }

            Column {
                width: parent.width
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 8
                    KivoText {
                        objectName: "amountSymbol"
                        y: 16
                        text: editState.amountSymbol
                        textStyle: KivoTheme.titleMedium
                    }
                    CommaTextField {
                        objectName: "amountField"
                        width: parent.width - x
                        labelText: page.text("sy4sc72e") // Amount
                        value: editState.amountFieldValue
                        errorText: editState.amountError
                        onValueEdited: function (plainText) { editState.amountEdited(plainText) }
                    }
                }
                ConversionLine {
                    visible: editState.crossCurrency
                    width: parent.width
                    convertedText: editState.convertedText
                    description: editState.rateDescription
                    linkText: editState.changeRateText
                    onChangeRateTapped: rateSheet.showChangeRateSheet(editState.rateSheetInput, function (result) {
                        editState.rateChosen(result.rate, result.useMarket)
                    })
                }
            }

            FormTile {
                objectName: "dateField"
                label: page.text("dwnj8bnx") // Date
                onTapped: datePicker.openOn(editState.pickerDate)
                KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "dateText"; text: editState.dateText; textStyle: KivoTheme.bodyLarge }
            }

            FormTextField {
                objectName: "noteField"
                width: parent.width
                label: page.text("8f715y2y") // Note
                onEdited: function (text) { editState.noteText = text }
                Component.onCompleted: text = editState.noteText
            }

            Column {
                width: parent.width
                spacing: 8
                KivoText { text: page.text("5oiy0jy3"); textStyle: KivoTheme.titleSmall } // From wallet
                TransferChipLine {
                    objectName: "fromWallets"
                    chipPrefix: "fromChip"
                    chips: editState.sourceChips
                    onChipTapped: function (index, chip) { editState.tapSourceWallet(chip.id) }
                }
            }
            Column {
                width: parent.width
                spacing: 8
                KivoText { text: page.text("6gcoluvc"); textStyle: KivoTheme.titleSmall } // To wallet
                TransferChipLine {
                    objectName: "toWallets"
                    chipPrefix: "toChip"
                    chips: editState.destinationChips
                    onChipTapped: function (index, chip) { editState.tapDestinationWallet(chip.id) }
                }
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                text: page.text("2c28ms5a") // Save
                options.height: 50
                options.borderRadius: 16
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return editState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                width: parent.width
                text: page.text("165d928s") // Delete transfer
                options.height: 50
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { deleteDialog.open() }
            }
        }
    }

    ChangeRateSheet { id: rateSheet }
    KivoDatePicker {
        id: datePicker
        onFinished: function (year, month, day) { editState.datePickerClosedOn(year, month, day) }
    }
    KivoPopup {
        id: deleteDialog
        objectName: "deleteTransferDialog"
        anchors.centerIn: parent
        width: Math.min(440, (parent ? parent.width : 440) - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteTransferWidget {
            transfer: editState.currentTransfer
            onCancelled: deleteDialog.close()
            onDeleted: {
                deleteDialog.close()
                editState.close()
            }
        }
    }

    Component.onCompleted: Qt.callLater(editState.start)
}
