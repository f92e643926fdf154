import QtQuick
import Dovra

// The edit savings goal page: the shared goal form over the stored goal, with
// "Delete savings" and its dialog.
Item {
    id: page
    objectName: "editSavingsGoalPage"
    property RoutePageEntry routePage
    property var savings: ({})
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditSavingsGoalWidgetState {
        id: formState
        savings: page.savings
    }
    SavingsGoalFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "cybmaf9n", title: "2bu5p3ke", currency: "megqqu64", amount: "cm55mh3h",
                weekly: "1joa2g9o", monthly: "o9bef8eb", recurrenceHint: "dmyp9wxf", targetDate: "1ugqna0e",
                save: "jpsynqym", remove: "h3dok9nn"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Savings
        item: page.savings
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
