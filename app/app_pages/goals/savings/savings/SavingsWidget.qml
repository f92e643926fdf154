import QtQuick
import QtQuick.Controls
import Dovra

// The savings goal list: the goal list view over the savings' state, with "Hide
// completed", the One-off and Recurring tabs with a card per goal, and the deposits'
// error. Behaviour lives in SavingsWidgetState.
GoalListView {
    id: page
    objectName: "savingsPage"
    listState: SavingsWidgetState { id: savings }
    namePrefix: "savings"
    titleKey: "ootqvcep" // Savings
    route: "Savings"
    linkKeys: ({Budget: "saivazy3", Savings: "ootqvcep", Debt: "6cten8xy", LoanList: "money_page_links.lend_borrow",
                Challenge: "qkwmnibn"})
    hideCompletedKey: "apmj0gyh" // Hide completed
    filterPills: [{value: 0, key: "savings.one_off"}, {value: 1, key: "savings.recurring"}] // One-off, Recurring
    currentFilter: savings.tabIndex
    filterNamePrefix: "savingsTab_"
    onFilterChosen: function (value) { savings.tabIndex = value }
    addKey: "2qlw38el" // Add savings
    listArea: [
        Column {
            objectName: "savingsDepositsError"
            anchors.centerIn: parent
            width: parent.width
            visible: savings.stage === GoalListState.DepositsFailed
            spacing: 4
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: savings.depositsErrorTitle
                color: KivoTheme.error
                textStyle: KivoTheme.bodyMedium
            }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: savings.depositsError
                textStyle: KivoTheme.bodySmall
            }
        },
        SwipeView {
            id: tabs
            objectName: "savingsTabs"
            anchors.fill: parent
            clip: true
            visible: savings.stage === GoalListState.Content
            // A swipe moves the state's tab, a pill the view's.
            onCurrentIndexChanged: savings.tabIndex = currentIndex

            Repeater {
                model: 2
                delegate: GoalCardList {
                    id: tab
                    required property int index
                    listName: "savingsCards_" + index
                    emptyName: "savingsEmpty_" + index
                    cards: index === 0 ? savings.oneOffCards : savings.recurringCards
                    // There is currently no savings created yet. / Start adding your savings goal now!
                    emptyTitle: page.text(index === 0 ? "otljpjea" : "n5lxv9v6")
                    emptyMessage: page.text(index === 0 ? "ouknqesk" : "tjw1sz38")
                    onRefreshRequested: savings.reload()
                    delegate: SavingsGoalCard {
                        required property var modelData
                        width: ListView.view.width
                        card: modelData
                        onTapped: savings.tapCard(modelData.goalId)
                        onLongPressed: savings._onLongPress(modelData.goalId)
                        onEditRequested: savings.editCard(modelData.goalId)
                    }
                }
            }
        }
    ]

    Connections {
        target: savings
        function onTabChanged() { tabs.currentIndex = savings.tabIndex }
    }
}
