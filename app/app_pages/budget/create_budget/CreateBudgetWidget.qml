import QtQuick
import QtQuick.Controls
import Dovra

// The create-budget page: the budget form over the user's wallets.
Item {
    id: page
    objectName: "createBudgetPage"
    property RoutePageEntry routePage
    // Route parameters: the wallet rows as column maps; the default category is not used.
    property var walletList: []
    property var defaultCategory
    readonly property alias pageState: formState

    CreateBudgetWidgetState {
        id: formState
        walletList: page.walletList
        onCategorySheetRequested: categorySheet.open()
    }

    BudgetFormPage {
        anchors.fill: parent
        formState: formState
    }
    CategorySelectionWidget {
        id: categorySheet
        categoryType: formState.budgetType
        onPickerCreated: function (picker) { formState.configurePicker(picker) }
    }

    Component.onCompleted: Qt.callLater(formState.start)
}
