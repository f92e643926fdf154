import QtQuick
import Dovra

// The debt list: the goal list view over the debts' state, with "Hide completed", a
// card per debt and the offline banner over the list. Behaviour lives in
// DebtWidgetState.
GoalListView {
    id: page
    objectName: "debtPage"
    listState: DebtWidgetState { id: debts }
    namePrefix: "debt"
    titleKey: "d4aj3gsf" // Debt
    route: "Debt"
    linkKeys: ({Budget: "gonl5hxo", Savings: "o3549b79", Debt: "d4aj3gsf", LoanList: "money_page_links.lend_borrow",
                Challenge: "lp7hwote"})
    hideCompletedKey: "23psq9l5" // Hide completed
    addKey: "u4qorb1z" // Add debt
    listArea: [
        GoalCardList {
            anchors.fill: parent
            listName: "debtCards"
            emptyName: "debtEmpty"
            cards: debts.cards
            listShown: debts.stage === GoalListState.Content && cards.length > 0
            emptyShown: debts.stage === GoalListState.Content && cards.length === 0
            emptyTitle: page.text("ntbfathx")
            emptyMessage: page.text("x6n333pm")
            onRefreshRequested: debts.reload()
            delegate: SavingsGoalCard {
                required property var modelData
                kind: "debt"
                width: ListView.view.width
                card: modelData
                onTapped: debts.tapCard(modelData.goalId)
                onLongPressed: debts._onLongPress(modelData.goalId)
                onEditRequested: debts.editCard(modelData.goalId)
            }
        },
        CheckInternetWidget {
            objectName: "debtOfflineBanner"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            visible: !debts.online && debts.loadedOnce
            messageKey: "featoff1"
        }
    ]
}
