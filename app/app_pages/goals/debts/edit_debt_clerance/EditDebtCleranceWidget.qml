import QtQuick
import Dovra

// The edit debt page: the money goal form over the stored debt, with
// "Delete debt" and its dialog.
Item {
    id: page
    objectName: "editDebtClerancePage"
    property RoutePageEntry routePage
    property var debt: ({})
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditDebtCleranceWidgetState {
        id: formState
        debt: page.debt
    }
    GoalFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "jrnvddpo", title: "s8jq0eyb", titleHint: "hrnutix7", currency: "o7k446b6",
                amount: "y6dc717s", targetDate: "26kcek98", save: "rekil4hd", remove: "orn6usq2"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Debt
        item: page.debt
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
