import QtQuick
import QtQuick.Controls
import Dovra

// The edit-budget page: the budget form seeded from the stored budget, with
// "Delete budget" and its dialog.
Item {
    id: page
    objectName: "editBudgetPage"
    property RoutePageEntry routePage
    // Route parameters: the serialised progress record and the wallet rows.
    property string selectedBudget
    property var walletList: []
    readonly property alias pageState: formState

    EditBudgetWidgetState {
        id: formState
        selectedBudget: page.selectedBudget
        walletList: page.walletList
        onCategorySheetRequested: categorySheet.open()
    }

    BudgetFormPage {
        anchors.fill: parent
        formState: formState
        showsDelete: true
        onDeleteRequested: deleteDialog.open()
    }
    CategorySelectionWidget {
        id: categorySheet
        categoryType: formState.budgetType
        onPickerCreated: function (picker) { formState.configurePicker(picker) }
    }
    KivoPopup {
        id: deleteDialog
        objectName: "deleteBudgetDialog"
        anchors.centerIn: parent
        width: Math.min(440, (parent ? parent.width : 440) - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteBudgetWidget {
            budgetId: formState.budgetId
            budgetTitle: formState.budgetTitle
            onCancelled: deleteDialog.close()
            onDeleted: {
                deleteDialog.close()
                formState.close()
            }
        }
    }

    Component.onCompleted: Qt.callLater(formState.start)
}
