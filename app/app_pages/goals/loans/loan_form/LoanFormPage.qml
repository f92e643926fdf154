import QtQuick
import QtQuick.Controls
import Dovra

// What the create and edit loan pages share over the money goal form: the line under
// the heading, the direction toggle (dimmed with a tooltip when locked) above the
// title, the counterparty below it, the due date with its clear control, the page's
// own section above Save (the create page's wallet question), and Save and delete
// waiting while the loan is saved.
GoalFormPage {
    id: frame
    // The catalogue keys of the page's own texts: heading, title, remove, and the pairs
    // {lent, borrowed} titleHint, counterpartyLabel and counterpartyHint.
    required property var loanKeys
    property bool directionLocked: false
    readonly property LoanFormState loanState: formState
    function byDirection(pair) { return frame.textOf(frame.loanState.lent ? pair.lent : pair.borrowed) }

    keys: ({heading: loanKeys.heading, subtitle: "loan_form.description", title: loanKeys.title, currency: "n46jo30r",
            amount: "ff2f0lvg", targetDate: "loan_form.due_date_optional", save: "loans.save", saving: "loans.saving",
            remove: loanKeys.remove})
    spacing: 18
    titlePlaceholder: byDirection(loanKeys.titleHint)
    dateName: "dueDate"
    dateIcon: "event"
    dateClearable: true
    busyWhileSaving: true
    firstPickableDate: loanKeys.pickFromToday ? new Date() : new Date(2000, 0, 1)
    aboveTitle: Row {
        id: toggle
        objectName: "directionToggle"
        width: parent.width
        spacing: 12
        opacity: frame.directionLocked ? 0.55 : 1
        ToolTip.visible: frame.directionLocked && lockHover.hovered
        ToolTip.text: frame.textOf("loan_form.direction_locked") // Direction can't change after a repayment is recorded.
        HoverHandler { id: lockHover }
        Repeater {
            model: [{value: "lent", key: "loan_form.i_lent", icon: "north_east", accent: KivoTheme.success},
                    {value: "borrowed", key: "loan_form.i_borrowed", icon: "south_west", accent: KivoTheme.error}]
            delegate: GoalFormSegment {
                required property var modelData
                objectName: "directionSegment_" + modelData.value
                width: (toggle.width - 12) / 2
                height: 46
                chosen: frame.loanState.direction === modelData.value
                accent: modelData.accent
                chosenFill: KivoTheme.primary100
                chosenBorder: KivoTheme.primary300
                icon: modelData.icon
                text: frame.textOf(modelData.key)
                tappable: !frame.directionLocked
                onTapped: frame.loanState.direction = modelData.value
            }
        }
    }
    belowTitle: FormTextField {
        objectName: "counterpartyField"
        width: parent.width
        label: frame.byDirection(frame.loanKeys.counterpartyLabel)
        field.placeholderText: frame.loanKeys.counterpartyHint ? frame.byDirection(frame.loanKeys.counterpartyHint) : ""
        errorText: frame.loanState.counterpartyError
        onEdited: function (text) { frame.loanState.counterpartyText = text }
        Component.onCompleted: text = frame.loanState.counterpartyText
    }
    Keys.onEscapePressed: loanState.close()
    Keys.onBackPressed: loanState.close()
}
