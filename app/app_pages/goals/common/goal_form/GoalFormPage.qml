import QtQuick
import Dovra

// The page of a money goal's form (a savings goal, a debt, a challenge, a loan) in the
// form frame: title, currency, amount and target date. A form puts its own fields in
// the slots around these.
GoalFormFrame {
    id: frame
    // Currency, amount and target date (a form may show only its title).
    property bool goalFieldsShown: true
    property bool targetDateShown: true
    // The catalogue key of the title's hint while typing.
    property string titleHintKey: keys.titleHint || ""
    // The title's placeholder at all times; empty: the hint while typing, else the label.
    property string titlePlaceholder: ""
    // The date field's objectNames (<dateName>Field, <dateName>Text), its icon, and
    // whether a chosen date can be cleared (the state's hasDueDate and clearDueDate).
    property string dateName: "targetDate"
    property string dateIcon: "calendar_today"
    property bool dateClearable: false
    // A form's own fields: above and below the title, below the amount, below the
    // target date and above Save, each slot shown while its flag says so (a slot
    // without items never).
    property alias aboveTitle: aboveTitleSlot.data
    property alias belowTitle: belowTitleSlot.data
    property alias belowAmount: belowAmountSlot.data
    property alias belowTargetDate: belowTargetDateSlot.data
    property alias aboveSave: aboveSaveSlot.data
    property bool aboveTitleShown: true
    property bool belowTitleShown: true
    property bool belowAmountShown: true
    property bool belowTargetDateShown: true

    firstPickableDate: new Date()
    fields: [
        Column {
            id: aboveTitleSlot
            visible: frame.aboveTitleShown && children.length > 0
            width: parent.width
            spacing: 20
        },
        FormTextField {
            objectName: "titleField"
            width: parent.width
            label: frame.text("title")
            field.placeholderText: frame.titlePlaceholder !== "" ? frame.titlePlaceholder
                                   : field.activeFocus ? CatalogueText.get(frame.titleHintKey, frame.lang) : label
            errorText: frame.formState.titleError
            onEdited: function (text) { frame.formState.titleText = text }
            Component.onCompleted: text = frame.formState.titleText
        },
        Column {
            id: belowTitleSlot
            visible: frame.belowTitleShown && children.length > 0
            width: parent.width
            spacing: 20
        },
        GoalCurrencyField {
            visible: frame.goalFieldsShown
            width: parent.width
            label: frame.text("currency")
            code: frame.formState.currencyCode
            symbol: frame.formState.currencySymbol
        },
        GoalAmountField {
            form: frame.formState
            visible: frame.goalFieldsShown
            width: parent.width
            labelText: frame.text("amount")
        },
        Column {
            id: belowAmountSlot
            visible: frame.goalFieldsShown && frame.belowAmountShown && children.length > 0
            width: parent.width
            spacing: 20
        },
        Column {
            visible: frame.goalFieldsShown && frame.targetDateShown
            width: parent.width
            spacing: 6
            FormTile {
                objectName: frame.dateName + "Field"
                width: parent.width
                label: frame.text("targetDate")
                onTapped: frame.pickDate(frame.formState.pickerInitialDate)
                KivoIcon { name: frame.dateIcon; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: frame.dateName + "Text"; text: frame.formState.targetDateText; textStyle: KivoTheme.bodyLarge }
                KivoIconButton {
                    objectName: "clearDueDate"
                    visible: frame.dateClearable && frame.formState.hasDueDate
                    iconName: "close"
                    iconSize: 16
                    buttonSize: 24
                    action: function () { frame.formState.clearDueDate() }
                }
            }
            Column {
                id: belowTargetDateSlot
                visible: frame.belowTargetDateShown && children.length > 0
                width: parent.width
                spacing: 6
            }
        },
        Column {
            id: aboveSaveSlot
            visible: children.length > 0
            width: parent.width
            spacing: 10
        }
    ]
}
