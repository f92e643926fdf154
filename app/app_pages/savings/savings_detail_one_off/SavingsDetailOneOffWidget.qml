import QtQuick
import Dovra

// The one-off goal detail page: the goal detail view over the goal's state, with the
// goal's delete dialog.
Item {
    id: page
    objectName: "savingsDetailOneOffPage"
    property RoutePageEntry routePage
    property var savings: ({})
    readonly property alias pageState: detail
    readonly property alias deleteDialog: deleteDialog

    SavingsDetailOneOffWidgetState {
        id: detail
        savings: page.savings
    }
    GoalDetailView {
        anchors.fill: parent
        detail: detail
        stage: ["loading", "offline", "failed", "content"][detail.stage]
        keys: ({typeChip: "oneoffx1", typeIcon: "flag", ringLabel: "svdlwx10", first: "svdlblx1", second: "rmnlblx1",
                third: "glllblx1", banner: "glwinx10", addRecord: "addrclw6"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Savings
        item: detail.savings
    }
    Keys.onEscapePressed: detail.close()
    Component.onCompleted: Qt.callLater(detail.start)
}
