import QtQuick
import QtQuick.Controls
import Dovra

// The page of a money goal's form (a savings goal, a debt, a challenge): heading and
// close button, the subtitle, title, currency, amount, target date, Save and, where
// the keys name its text, the delete button. A form puts its own fields in the slots
// around these; a tap outside a field takes the keyboard away.
Item {
    id: frame
    required property GoalFormState formState
    // The catalogue keys of the page's texts, by use.
    required property var keys
    // Currency, amount and target date (a form may show only its title).
    property bool goalFieldsShown: true
    property bool targetDateShown: true
    property bool deletable: keys.remove !== undefined
    // The catalogue key of the title's hint while typing.
    property string titleHintKey: keys.titleHint || ""
    // The days the date picker offers.
    property date firstPickableDate: new Date()
    property date lastPickableDate: new Date(2050, 0, 1)
    // A form's own fields: above and below the title, below the amount and below the
    // target date, each slot shown while its flag says so (a slot without items never).
    property alias aboveTitle: aboveTitleSlot.data
    property alias belowTitle: belowTitleSlot.data
    property alias belowAmount: belowAmountSlot.data
    property alias belowTargetDate: belowTargetDateSlot.data
    property bool aboveTitleShown: true
    property bool belowTitleShown: true
    property bool belowAmountShown: true
    property bool belowTargetDateShown: true
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(name) { return CatalogueText.get(frame.keys[name] || "", frame.lang) }
    function dateOnly(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }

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

            GoalFormHeading {
                width: parent.width
                text: frame.text("heading")
                onCloseRequested: frame.formState.close()
            }
            KivoText {
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.text("subtitle")
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Column {
                id: aboveTitleSlot
                visible: frame.aboveTitleShown && children.length > 0
                width: parent.width
                spacing: 20
            }

            FormTextField {
                objectName: "titleField"
                width: parent.width
                label: frame.text("title")
                field.placeholderText: field.activeFocus ? CatalogueText.get(frame.titleHintKey, frame.lang) : label
                errorText: frame.formState.titleError
                onEdited: function (text) { frame.formState.titleText = text }
                Component.onCompleted: text = frame.formState.titleText
            }
            Column {
                id: belowTitleSlot
                visible: frame.belowTitleShown && children.length > 0
                width: parent.width
                spacing: 20
            }

            GoalCurrencyField {
                visible: frame.goalFieldsShown
                width: parent.width
                label: frame.text("currency")
                code: frame.formState.currencyCode
                symbol: frame.formState.currencySymbol
            }
            CommaTextField {
                objectName: "amountField"
                visible: frame.goalFieldsShown
                width: parent.width
                labelText: frame.text("amount")
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                errorText: frame.formState.amountError
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }
            Column {
                id: belowAmountSlot
                visible: frame.goalFieldsShown && frame.belowAmountShown && children.length > 0
                width: parent.width
                spacing: 20
            }

            Column {
                visible: frame.goalFieldsShown && frame.targetDateShown
                width: parent.width
                spacing: 6
                FormTile {
                    objectName: "targetDateField"
                    width: parent.width
                    label: frame.text("targetDate")
                    onTapped: datePicker.openOn(frame.formState.pickerInitialDate)
                    KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                    KivoText { objectName: "targetDateText"; text: frame.formState.targetDateText; textStyle: KivoTheme.bodyLarge }
                }
                Column {
                    id: belowTargetDateSlot
                    visible: frame.belowTargetDateShown && children.length > 0
                    width: parent.width
                    spacing: 6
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
                visible: frame.deletable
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
        firstDate: frame.dateOnly(frame.firstPickableDate)
        lastDate: frame.dateOnly(frame.lastPickableDate)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
