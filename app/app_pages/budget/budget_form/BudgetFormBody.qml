import QtQuick
import QtQuick.Controls
import Dovra

// The body the create and edit budget pages share: heading and close button, the
// type chips, title, amount, start date and recurrence, the category chips with
// their coverage badges, the wallet chips and Save (with Delete on the edit page).
Column {
    id: body
    required property BudgetFormState formState
    property bool showsDelete: false
    signal dateFieldTapped()
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, body.lang) }
    function label(name) { return body.text(body.formState.labelKeys[name]) }

    spacing: 20

    Item {
        width: parent.width
        height: 40
        KivoText {
            objectName: "formHeading"
            anchors.verticalCenter: parent.verticalCenter
            text: body.formState.headingKey === "" ? "" : body.text(body.formState.headingKey)
            textStyle: KivoTheme.headlineSmall
        }
        KivoIconButton {
            objectName: "closeButton"
            anchors.right: parent.right
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { body.formState.close() }
        }
    }
    KivoText {
        objectName: "formSubtitle"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        text: body.formState.subtitleKey === "" ? "" : body.text(body.formState.subtitleKey)
        textStyle: KivoTheme.bodyMedium
        color: KivoTheme.secondaryText
    }

    Row {
        spacing: 8
        WalletPickerChip {
            objectName: "expenseChip"
            label: body.label("expense")
            selected: body.formState.budgetType === "Expense"
            onTapped: body.formState.tapType("Expense")
        }
        WalletPickerChip {
            objectName: "incomeChip"
            label: body.label("income")
            selected: body.formState.budgetType === "Income"
            onTapped: body.formState.tapType("Income")
        }
    }

    FormTextField {
        id: titleField
        objectName: "titleField"
        width: parent.width
        label: body.label("title")
        errorText: body.formState.titleError
        onEdited: function (text) { body.formState.titleText = text }
        Component.onCompleted: text = body.formState.titleText
        Connections {
            target: body.formState
            // The edit page's record arrives after the view is built.
            function onFieldsChanged() {
                if (titleField.text !== body.formState.titleText) titleField.text = body.formState.titleText
            }
        }
    }

    CommaTextField {
        objectName: "amountField"
        width: parent.width
        labelText: body.label("amount")
        value: body.formState.amountFieldValue
        errorText: body.formState.amountError
        onValueEdited: function (plainText) { body.formState.amountEdited(plainText) }
    }

    Row {
        width: parent.width
        spacing: 12
        FormTile {
            id: dateTile
            objectName: "startDateField"
            width: (parent.width - 12) / 2
            label: body.label("startDate")
            onTapped: body.dateFieldTapped()
            KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
            KivoText { objectName: "startDateText"; text: body.formState.startDateText; textStyle: KivoTheme.bodyLarge }
        }
        KivoDropDown {
            objectName: "recurrenceDropDown"
            width: (parent.width - 12) / 2
            height: dateTile.height
            controller: FormFieldController { value: body.formState.recurrence }
            options: body.formState.recurrenceOptions
            optionLabels: [body.label("daily"), body.label("weekly"), body.label("biweekly"), body.label("monthly")]
            hintText: body.label("recurrence")
            onChanged: function (value) { body.formState.recurrence = value }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        KivoText { text: body.label("category"); textStyle: KivoTheme.titleSmall }
        Flow {
            objectName: "categoryChips"
            width: parent.width
            spacing: 8
            Repeater {
                model: body.formState.categoryChips
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    objectName: "categoryChip_" + index
                    height: 40
                    width: chipRow.implicitWidth + 20
                    radius: 20
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        CategoryIconWidget {
                            anchors.verticalCenter: parent.verticalCenter
                            iconImageUrl: chip.modelData.iconUrl || ""
                            diameter: 26; imageSize: 16; symbolSize: 16
                        }
                        KivoText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.title
                            textStyle: KivoTheme.bodyMedium
                        }
                        BudgetCoverageBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.modelData.showBadge === true
                            option: chip.modelData.badge || ({})
                        }
                        KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "close"; size: 14; color: KivoTheme.secondaryText }
                    }
                    TapHandler { onTapped: body.formState.removeCategory(chip.index) }
                }
            }
            Rectangle {
                objectName: "addCategoryChip"
                height: 40
                width: addRow.implicitWidth + 24
                radius: 20
                color: KivoTheme.primary50
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 4
                    KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; size: 16; color: KivoTheme.primary }
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: body.label("addCategory")
                        textStyle: KivoTheme.bodyMedium
                        color: KivoTheme.primary
                    }
                }
                TapHandler { onTapped: body.formState.openCategoryPicker() }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        KivoText { text: body.label("wallets"); textStyle: KivoTheme.titleSmall }
        Flickable {
            objectName: "walletChips"
            width: parent.width
            height: 44
            contentWidth: walletRow.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: walletRow
                spacing: 8
                Repeater {
                    model: body.formState.walletChips
                    delegate: WalletPickerChip {
                        required property var modelData
                        required property int index
                        objectName: "walletChip_" + index
                        label: modelData.label
                        selected: modelData.selected
                        opacity: modelData.dimmed ? 0.4 : 1
                        onTapped: body.formState.tapWallet(modelData.id)
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "saveButton"
        width: parent.width
        text: body.label("save")
        options.height: 50
        options.borderRadius: 16
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { return body.formState.saveTask() }
    }
    FFButtonWidget {
        objectName: "deleteButton"
        visible: body.showsDelete
        width: parent.width
        text: body.showsDelete ? body.label("delete") : ""
        options.height: 50
        options.borderRadius: 16
        options.color: KivoTheme.error
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { body.deleteRequested() }
    }
}
