import QtQuick
import Dovra

// The debt detail page: the goal detail view over the debt's state ("Share
// achievement" once cleared), with the debt's delete dialog.
Item {
    id: page
    objectName: "debtDetailPage"
    property RoutePageEntry routePage
    property var debt: ({})
    readonly property alias pageState: detail
    readonly property alias deleteDialog: deleteDialog

    DebtDetailWidgetState {
        id: detail
        debt: page.debt
        routePage: page.routePage
    }
    GoalDetailView {
        anchors.fill: parent
        detail: detail
        stage: ["loading", "offline", "failed", "content"][detail.stage]
        shareOnlyWhenReached: true
        keys: ({typeChip: "debt_detail.debt", typeIcon: "account_balance_wallet", ringLabel: "debt_detail.paid_ring_label", first: "debt_detail.paid",
                second: "goal_detail.remaining", third: "debt_detail.total", banner: "debt_detail.cleared_banner", addRecord: "goal_detail.add_record"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Debt
        item: detail.debt
    }
    Keys.onEscapePressed: detail.close()
    Component.onCompleted: Qt.callLater(detail.start)
}
