import QtQuick
import Dovra

// The first wallet's categories: the expense and income suggestions as chips, "Add
// new" under each, and Continue, which makes the wallet behind the setting-up card.
// Behaviour lives in OnboardingCreateWallet3WidgetState.
Item {
    id: page
    objectName: "onboardingCreateWallet3Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property alias createSheet: createSheet
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnboardingCreateWallet3WidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        backArrow: step.backArrow
        robot: false
        title: page.text("kj77kkv3") // Pick categories or create custom ones
        buttonText: page.text("g09uodig") // Continue
        buttonAction: function () { return step.createTask() }

        OnboardingSuggestionSection {
            width: parent.width
            kind: "Expense"
            delay: 0
            message: step.tooFew ? page.text("mh3amddo") : "" // Please select at least 3 expense category.
            heading: page.text("em05u6ni") // Expense suggestions
            hint: page.text("lclltwif") // 💡 You can add subcategories later (e.g. restaurants, coffee)
            addText: page.text("x55x3zka") // Add new
            chips: step.expenseChips
            onToggled: (index) => step.toggleExpense(index)
            onAddRequested: page.openCreateSheet("Expense")
        }
        OnboardingSuggestionSection {
            width: parent.width
            kind: "Income"
            delay: 300
            heading: page.text("u9py8941") // Income suggestions
            addText: page.text("oxsrpvvo") // Add new
            chips: step.incomeChips
            onToggled: (index) => step.toggleIncome(index)
            onAddRequested: page.openCreateSheet("Income")
        }
        // The last row scrolls clear of the button.
        Item { width: 1; height: 40 }
    }

    function openCreateSheet(type) {
        createSheet.type = type
        createSheet.open()
    }

    WalletSettingUpDialog { shown: step.settingUp }
    CreateCategoryDuringSelectionWidget {
        id: createSheet
        Component.onCompleted: step.attachCreateSheet(createSheet.sheetState)
    }
}
