import QtQuick
import Dovra

// The page the create and edit savings goal pages share: the money goal form with the
// goal's type above the title (a toggle on the create page, a read-only chip on the
// edit page), and the recurrence of a recurring goal in place of its target date.
GoalFormPage {
    id: frame
    // The form state as a savings goal's.
    readonly property SavingsGoalFormState savingsState: formState
    property bool typeEditable: false
    signal typeTapped(string type)

    readonly property bool recurring: savingsState.goalType === "recurring"
    // The hint while typing: e.g. Emergency fund / e.g. Buy a phone
    titleHintKey: recurring ? "rc2emy3f" : "sa1bxp2q"
    targetDateShown: !recurring
    belowAmountShown: recurring

    aboveTitle: [
        // The type: two segments to choose from, or the goal's own type.
        Row {
            width: parent.width
            spacing: 12
            Repeater {
                model: frame.typeEditable ? ["one-off", "recurring"] : [frame.savingsState.goalType]
                delegate: GoalFormSegment {
                    id: segment
                    required property string modelData
                    readonly property bool isRecurring: modelData === "recurring"
                    objectName: "typeSegment_" + modelData
                    width: frame.typeEditable ? (parent.width - 12) / 2 : contentWidth + 28
                    height: 44
                    chosen: modelData === frame.savingsState.goalType
                    accent: isRecurring ? KivoTheme.secondary : KivoTheme.primary
                    chosenFill: Qt.rgba(accent.r, accent.g, accent.b, 0.12)
                    icon: isRecurring ? "autorenew" : "flag"
                    // One-off / Recurring
                    text: CatalogueText.get(isRecurring ? "savings.recurring" : "savings.one_off", frame.lang)
                    tappable: frame.typeEditable
                    onTapped: frame.typeTapped(segment.modelData)
                }
            }
        }
    ]
    belowAmount: [
        KivoDropDown {
            objectName: "recurrenceDropDown"
            width: parent.width
            height: 50
            controller: FormFieldController { value: frame.savingsState.recurrence }
            options: ["weekly", "monthly"]
            optionLabels: [frame.text("weekly"), frame.text("monthly")]
            hintText: frame.text("recurrenceHint")
            onChanged: function (value) { frame.savingsState.recurrence = value }
        }
    ]
}
