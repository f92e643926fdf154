import QtQuick
import QtQuick.Controls
import Dovra

// The move-money sheet's body: title and mode subtitle, the five mode tiles, the
// mode's wallet and goal choices, the details (item, amount, the received amount
// between currencies, date, note) and Save. It scrolls when taller than its room.
Item {
    id: sheet
    objectName: "addTransferSheet"
    required property AddTransferModel model
    property real maxHeight: 700
    readonly property var texts: model.texts

    implicitHeight: Math.min(body.implicitHeight + 32, maxHeight)


    Flickable {
        id: scroller
        objectName: "transferSheetScroller"
        anchors.fill: parent
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: scroller.width
            spacing: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 4
                radius: 2
                color: KivoTheme.alternate
            }
            Column {
                width: parent.width
                spacing: 4
                KivoText {
                    objectName: "transferTitle"
                    text: sheet.texts.title
                    textStyle: KivoTheme.headlineSmall
                }
                KivoText {
                    objectName: "transferSubtitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: sheet.model.subtitle
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
            }

            Flickable {
                width: parent.width
                height: 76
                contentWidth: tiles.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: tiles
                    spacing: 8
                    Repeater {
                        model: sheet.model.modeTiles
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "modeTile_" + modelData.mode
                            width: Math.max(84, tileLabel.implicitWidth + 20)
                            height: 76
                            radius: 16
                            color: modelData.selected ? KivoTheme.primary : "transparent"
                            border.width: modelData.selected ? 0 : 1
                            border.color: KivoTheme.alternate
                            Column {
                                anchors.centerIn: parent
                                spacing: 6
                                KivoIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: modelData.icon
                                    size: 24
                                    color: modelData.selected ? "white" : KivoTheme.primaryText
                                }
                                KivoText {
                                    id: tileLabel
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    textStyle: TextStyleHelper.override(KivoTheme.labelMedium,
                                        {color: modelData.selected ? "white" : KivoTheme.primaryText})
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: sheet.model.selectMode(modelData.mode) }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "modeSection"
                width: parent.width
                height: section.implicitHeight + 32
                radius: 16
                color: KivoTheme.primaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                Column {
                    id: section
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    readonly property bool isTransfer: sheet.model.transferMode === "Transfer"

                    KivoText { text: sheet.model.firstHeading; textStyle: KivoTheme.titleSmall }
                    TransferChipLine {
                        objectName: "payingWalletsFirst"
                        visible: section.isTransfer
                        chipPrefix: "sourceChip"
                        chips: sheet.model.sourceChips
                        onChipTapped: function (index, chip) { sheet.model.tapSourceWallet(chip.id) }
                    }
                    Rectangle {
                        objectName: "goalLoading"
                        visible: !section.isTransfer && sheet.model.goalListState === "loading"
                        width: loadingRow.implicitWidth + 24
                        height: 32
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        Row {
                            id: loadingRow
                            anchors.centerIn: parent
                            spacing: 8
                            KivoSpinner { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; color: KivoTheme.primary }
                            KivoText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: sheet.texts.loading
                                textStyle: KivoTheme.bodySmall
                            }
                        }
                    }
                    EmptyListCreateWidget {
                        visible: !section.isTransfer && sheet.model.goalListState === "empty"
                        isSavings: sheet.model.emptyListFlags.isSavings
                        isLoan: sheet.model.emptyListFlags.isLoan
                        isChallenge: sheet.model.emptyListFlags.isChallenge
                        onOpening: sheet.model.createPageOpening()
                    }
                    TransferChipLine {
                        objectName: "goalChips"
                        visible: !section.isTransfer && sheet.model.goalListState === "list"
                        chipPrefix: "goalChip"
                        chips: sheet.model.goalChips
                        onChipTapped: function (index) { sheet.model.chooseGoal(index) }
                    }
                    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                    KivoText { text: sheet.model.secondHeading; textStyle: KivoTheme.titleSmall }
                    TransferChipLine {
                        objectName: "secondWallets"
                        chipPrefix: section.isTransfer ? "destinationChip" : "sourceChip"
                        chips: section.isTransfer ? sheet.model.destinationChips : sheet.model.sourceChips
                        onChipTapped: function (index, chip) {
                            if (section.isTransfer) sheet.model.tapDestinationWallet(chip.id)
                            else sheet.model.tapSourceWallet(chip.id)
                        }
                    }
                }
            }

            KivoText { text: sheet.texts.details; textStyle: KivoTheme.titleMedium }

            FormTextField {
                objectName: "itemField"
                width: parent.width
                label: sheet.texts.item
                errorText: sheet.model.itemError
                text: sheet.model.itemText
                onEdited: function (text) { sheet.model.itemText = text }
            }

            Row {
                width: parent.width
                spacing: 8
                KivoText {
                    objectName: "amountPrefix"
                    y: 16
                    text: sheet.model.amountPrefix
                    textStyle: KivoTheme.titleMedium
                }
                CommaTextField {
                    objectName: "amountField"
                    width: parent.width - x
                    labelText: sheet.texts.amount
                    value: sheet.model.amountText
                    errorText: sheet.model.amountError
                    onValueEdited: function (plain) { sheet.model.amountTyped(plain) }
                }
            }

            Column {
                objectName: "receivedBlock"
                visible: sheet.model.crossCurrency
                width: parent.width
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 8
                    KivoText {
                        y: 16
                        text: sheet.model.receivedPrefix
                        textStyle: KivoTheme.titleMedium
                    }
                    CommaTextField {
                        objectName: "receivedField"
                        width: parent.width - x
                        labelText: sheet.model.receivedLabel
                        writesGlobalValue: false
                        value: sheet.model.receivedValue
                        errorText: sheet.model.receivedError
                        onValueEdited: function (plain) { sheet.model._onReceivedChanged(plain) }
                    }
                }
                Item {
                    visible: sheet.model.rateLine.length > 0
                    width: parent.width
                    height: Math.max(rateText.implicitHeight, marketLink.implicitHeight)
                    KivoText {
                        id: rateText
                        objectName: "rateLine"
                        anchors.left: parent.left
                        anchors.right: marketLink.visible ? marketLink.left : parent.right
                        anchors.rightMargin: 8
                        wrapMode: Text.Wrap
                        text: sheet.model.rateLine
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    }
                    KivoText {
                        id: marketLink
                        objectName: "useMarketRate"
                        visible: sheet.model.showUseMarketRate
                        anchors.right: parent.right
                        text: sheet.texts.useMarketRate
                        font.underline: true
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.primary, fontWeight: 600})
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: sheet.model.useMarketRate() }
                    }
                }
            }

            FormTile {
                objectName: "dateField"
                label: sheet.texts.date
                onTapped: datePicker.openOn(sheet.model.pickerDate)
                KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "dateText"; text: sheet.model.dateText; textStyle: KivoTheme.bodyLarge }
            }

            FormTextField {
                objectName: "noteField"
                width: parent.width
                label: sheet.texts.note
                text: sheet.model.noteText
                onEdited: function (text) { sheet.model.noteText = text }
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                text: sheet.texts.save
                options.height: 50
                options.borderRadius: 16
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return sheet.model.saveTask() }
            }
        }
    }

    KivoDatePicker {
        id: datePicker
        parent: Overlay.overlay
        onFinished: function (year, month, day) { sheet.model.datePickerClosedOn(year, month, day) }
    }

    // The presets arrive one frame after the sheet shows, as its openers expect.
    Component.onCompleted: Qt.callLater(sheet.model.start)
}
