import QtQuick
import Dovra

// The fields both transaction forms show, top to bottom: type chips, item, amount
// with its currency and conversion line, date, note, category, subcategory and the
// attached picture; with the sheets and the date picker they open.
Column {
    id: fields
    required property TransactionFormState formState
    // The forms label their fields with their own text keys.
    property var labelKeys: ({})
    property bool focusItemOnOpen: false
    readonly property var texts: formState.sheetTexts

    function text(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    spacing: 16

    component TypeChip: Rectangle {
        property string type
        property string label
        readonly property bool selected: fields.formState.transactionType === type
        width: chipLabel.implicitWidth + 32
        height: 36
        radius: 18
        color: selected ? KivoTheme.primary : KivoTheme.alternate
        KivoText {
            id: chipLabel
            anchors.centerIn: parent
            text: parent.label
            textStyle: KivoTheme.labelLarge
            color: parent.selected ? KivoTheme.secondaryBackground : KivoTheme.primaryText
        }
        TapHandler { onTapped: fields.formState.setTransactionType(parent.type) }
    }

    Row {
        spacing: 8
        TypeChip {
            objectName: "typeChipExpense"
            type: "Expense"
            label: fields.text("trenj0rz") // Expense
        }
        TypeChip {
            objectName: "typeChipIncome"
            type: "Income"
            label: fields.text("frhr4v8x") // Income
        }
    }

    FormTextField {
        id: itemField
        objectName: "itemField"
        width: parent.width
        label: fields.text(fields.labelKeys.item)
        errorText: fields.formState.itemError
        onEdited: function (text) { fields.formState.itemText = text }
        Component.onCompleted: {
            text = fields.formState.itemText
            if (fields.focusItemOnOpen) field.forceActiveFocus()
        }
    }

    Row {
        width: parent.width
        spacing: 8
        CommaTextField {
            id: amountField
            objectName: "amountField"
            width: parent.width - currencyChip.width - 8
            labelText: fields.text(fields.labelKeys.amount)
            hintText: fields.formState.amountHint
            value: fields.formState.amountFieldValue
            errorText: fields.formState.amountError
            onValueEdited: function (plainText) { fields.formState.amountEdited(plainText) }
        }
        CurrencyChip {
            id: currencyChip
            y: (amountField.field.height - height) / 2
            code: fields.formState.chipCurrency
            onTapped: fields.formState.pickEntryCurrency()
        }
    }

    ConversionLine {
        visible: fields.formState.foreignEntry
        width: parent.width
        convertedText: fields.formState.convertedText
        description: fields.formState.rateText
        linkText: fields.texts.changeRate
        onChangeRateTapped: fields.formState.changeRate()
    }

    FormTile {
        objectName: "dateField"
        label: fields.text(fields.labelKeys.date)
        onTapped: datePicker.openOn(fields.formState.pickerDate)
        KivoIcon {
            name: "calendar_today"
            size: 18
            color: KivoTheme.secondaryText
        }
        KivoText {
            objectName: "dateText"
            text: fields.formState.dateText
            textStyle: KivoTheme.bodyLarge
        }
    }

    FormTextField {
        objectName: "noteField"
        width: parent.width
        label: fields.text(fields.labelKeys.note)
        onEdited: function (text) { fields.formState.noteText = text }
        Component.onCompleted: text = fields.formState.noteText
    }

    FormTile {
        objectName: "categoryTile"
        label: fields.text(fields.labelKeys.category)
        onTapped: categorySheet.open()
        CategoryIconSmallWidget {
            anchors.verticalCenter: parent.verticalCenter
            iconImageUrl: fields.formState.categoryIconUrl
        }
        KivoText {
            objectName: "categoryTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: fields.formState.categoryTitle
            textStyle: KivoTheme.bodyLarge
        }
    }

    FormTile {
        objectName: "subcategoryTile"
        label: fields.text(fields.labelKeys.subcategory)
        onTapped: subcategorySheet.open()
        KivoText {
            objectName: "subcategoryTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: fields.formState.subcategoryTitle
            textStyle: KivoTheme.bodyLarge
        }
        KivoIcon {
            objectName: "subcategoryClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: fields.formState.hasSubcategory
            name: "close"
            size: 16
            color: KivoTheme.secondaryText
            TapHandler { onTapped: fields.formState.clearSubcategory() }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        KivoText {
            text: fields.text(fields.labelKeys.picture)
            textStyle: KivoTheme.labelLarge
        }
        ReceiptPictureBlock {
            imageUrl: fields.formState.imageUrl
            uploading: fields.formState.uploading
            attachText: fields.text("ubu92o0p") // Attach
            onAttachRequested: fields.formState.attachImage()
            onRemoveRequested: fields.formState.removeImage()
        }
    }

    CurrencySelectionWidget { id: currencySheet }
    ChangeRateSheet { id: rateSheet }
    CategorySelectionWidget {
        id: categorySheet
        categoryType: fields.formState.transactionType
        onCategorySelected: function (category) { fields.formState.categoryChosen(category) }
    }
    SubcategorySelectionWidget {
        id: subcategorySheet
        categoryId: fields.formState.categoryId
        onSubcategorySelected: function (subcategory) { fields.formState.subcategoryChosen(subcategory) }
    }
    KivoDatePicker {
        id: datePicker
        onFinished: function (year, month, day) { fields.formState.datePickerClosedOn(year, month, day) }
    }
    Connections {
        target: fields.formState
        function onCurrencySheetRequested(markedCode) {
            currencySheet.showCurrencySelectionSheet(markedCode, function (entry) { fields.formState.entryCurrencyPicked(entry.code) })
        }
        function onRateSheetRequested() {
            rateSheet.showChangeRateSheet(fields.formState.rateSheetInput, function (result) {
                fields.formState.rateChosen(result.rate, result.useMarket)
            })
        }
    }
}
