import QtQuick
import Dovra

// The debt detail page: the goal detail view over the debt's state, its card with
// what is paid of the total and its date pills, "Share achievement" once cleared, and
// the debt's delete dialog.
GoalDetailView {
    id: page
    objectName: "debtDetailPage"
    property alias debt: debtState.debt

    detail: DebtDetailWidgetState { id: debtState }
    shareOnlyWhenReached: true
    bannerKey: "debt_detail.cleared_banner"
    figures: GoalSummaryCard {
        goalFigures: debtState.figures
        chipIcon: "account_balance_wallet"
        chipText: page.text("debt_detail.debt")
        ringCaption: page.text("debt_detail.paid_ring_label")
        labels: [page.text("debt_detail.paid"), page.text("goal_detail.remaining"), page.text("debt_detail.total")]
    }
    extraRows: GoalDatePills { width: parent.width; model: debtState.pills }
    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Debt
        item: debtState.debt
    }
}
