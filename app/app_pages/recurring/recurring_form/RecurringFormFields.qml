import QtQuick
import Dovra

// The fields both recurring forms show, top to bottom: type chips, Item, the amount
// with its entry currency, category, subcategory, next date, the interval with its
// unit and Note; with the sheets and the date picker they open. The pages hand in
// their own text keys.
Column {
    id: fields
    required property RecurringFormState form
    property var keys: ({})
    // The edit page takes digits only in the interval field.
    property bool digitsOnlyInterval: false

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    spacing: 16

    component TypeChip: Rectangle {
        property string type
        property string label
        readonly property bool selected: fields.form.transactionType === type
        width: chipLabel.implicitWidth + 32
        height: 36
        radius: 18
        color: selected ? KivoTheme.primary : KivoTheme.alternate
        KivoText {
            id: chipLabel
            anchors.centerIn: parent
            text: parent.label
            textStyle: KivoTheme.labelLarge
            color: parent.selected ? "white" : KivoTheme.primaryText
        }
        TapHandler { onTapped: fields.form.chooseType(parent.type) }
    }

    // Texts set from stored values after the fields were made.
    function showStoredTexts() {
        itemField.text = form.itemText
        intervalField.text = form.intervalText
        noteField.text = form.noteText
    }
    Connections {
        target: fields.form
        function onSeeded() { fields.showStoredTexts() }
    }
    Component.onCompleted: showStoredTexts()

    Row {
        spacing: 8
        TypeChip {
            objectName: "typeChipExpense"
            type: "Expense"
            label: fields.text(fields.keys.expense)
        }
        TypeChip {
            objectName: "typeChipIncome"
            type: "Income"
            label: fields.text(fields.keys.income)
        }
    }

    FormTextField {
        id: itemField
        objectName: "itemField"
        width: parent.width
        label: fields.text(fields.keys.item)
        errorText: fields.form.itemError
        onEdited: function (text) { fields.form.itemText = text }
    }

    RecurringAmountField {
        objectName: "amountField"
        width: parent.width
        label: fields.text(fields.keys.amount)
        initialAmountText: fields.form.initialAmountText
        entryCurrency: fields.form.entryCurrency
        errorText: fields.form.amountError
        onEntryCurrencyChosen: function (code) { fields.form.entryCurrency = code }
        onEdited: function (plain) { fields.form.amountEdited(plain) }
    }

    FormTile {
        objectName: "categoryTile"
        label: fields.text("hj6ihi4f") // Category
        onTapped: categorySheet.open()
        CategoryIconSmallWidget {
            anchors.verticalCenter: parent.verticalCenter
            iconImageUrl: fields.form.categoryIconUrl
        }
        KivoText {
            objectName: "categoryTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: fields.form.categoryTitle
            textStyle: KivoTheme.bodyLarge
            elide: Text.ElideRight
        }
    }

    FormTile {
        objectName: "subcategoryTile"
        label: fields.text("7nolg8x8") // Subcategory (optional)
        onTapped: if (fields.form.hasCategory) subcategorySheet.open()
        KivoText {
            objectName: "subcategoryTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: fields.form.subcategoryTitle
            textStyle: KivoTheme.bodyLarge
        }
        KivoIcon {
            objectName: "subcategoryClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: fields.form.hasSubcategory
            name: "close"
            size: 16
            color: KivoTheme.secondaryText
            TapHandler { onTapped: fields.form.clearSubcategory() }
        }
    }

    FormTile {
        objectName: "dateField"
        label: fields.text(fields.keys.date)
        onTapped: {
            datePicker.firstDate = fields.form.firstPickDate
            datePicker.openOn(fields.form.pickerDate)
        }
        KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
        KivoText { objectName: "dateText"; text: fields.form.dateText; textStyle: KivoTheme.bodyLarge }
    }

    Row {
        width: parent.width
        spacing: 8
        FormTextField {
            id: intervalField
            objectName: "intervalField"
            width: (parent.width - 8) / 2
            label: fields.text(fields.keys.interval)
            errorText: fields.form.intervalError
            field.inputMethodHints: Qt.ImhDigitsOnly
            field.validator: fields.digitsOnlyInterval ? digits : null
            onEdited: function (text) { fields.form.intervalText = text }
            RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
        }
        KivoDropDown {
            objectName: "intervalUnit"
            width: (parent.width - 8) / 2
            height: 56
            controller: unitController
            options: ["Day", "Week", "Month", "Year"]
            optionLabels: [fields.text(fields.keys.day), fields.text(fields.keys.week),
                           fields.text(fields.keys.month), fields.text(fields.keys.year)]
            onChanged: function (value) { fields.form.intervalUnit = value }
        }
        FormFieldController { id: unitController; value: fields.form.intervalUnit }
    }

    FormTextField {
        id: noteField
        objectName: "noteField"
        width: parent.width
        label: fields.text("xy7rrvcw") // Note
        onEdited: function (text) { fields.form.noteText = text }
    }

    CategorySelectionWidget {
        id: categorySheet
        categoryType: fields.form.transactionType
        onCategorySelected: function (category) { fields.form.categoryChosen(category) }
    }
    SubcategorySelectionWidget {
        id: subcategorySheet
        categoryId: fields.form.categoryId
        onSubcategorySelected: function (subcategory) { fields.form.subcategoryChosen(subcategory) }
    }
    KivoDatePicker {
        id: datePicker
        lastDate: fields.form.lastPickDate
        onFinished: function (year, month, day) { fields.form.datePickerClosedOn(year, month, day) }
    }
}
