import QtQuick
import Dovra

// What the one-off and the recurring goal's detail pages share over the goal detail
// view: the card with the goal's kind, an optional period control above the ring and
// what is saved of the goal, the banner once reached, and the savings delete dialog.
GoalDetailView {
    id: frame
    // The goal's row, for the state.
    property var savings: ({})
    property string chipIcon
    property string chipText
    property string ringCaption
    // Drawn between the kind and the ring (the recurring page's period navigator).
    property Component periodControl: null

    bannerKey: "savings_detail.achieved_banner"
    addRecordText: frame.text("savings_detail.add_record")
    figures: GoalSummaryCard {
        goalFigures: frame.detail.figures
        chipIcon: frame.chipIcon
        chipText: frame.chipText
        ringCaption: frame.ringCaption
        labels: [frame.text("savings_detail.saved"), frame.text("goal_detail.remaining"), frame.detail.figures.goalLabel]
        Loader {
            objectName: "periodControlSlot"
            anchors.horizontalCenter: parent.horizontalCenter
            active: frame.periodControl !== null
            visible: active
            sourceComponent: frame.periodControl
        }
    }
    Binding { target: frame.detail; property: "savings"; value: frame.savings }

    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Savings
        item: frame.detail.savings
    }
}
