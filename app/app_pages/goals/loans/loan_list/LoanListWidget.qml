import QtQuick
import Dovra

// The lend/borrow list: the goal list view over the loans' state, with no title,
// "Hide completed", the direction pills, a card per loan (or the empty view) and the
// offline banner at the top; loading and offline fill the page. Behaviour lives in
// LoanListWidgetState.
GoalListView {
    id: page
    objectName: "loanListPage"
    listState: LoanListWidgetState { id: loans }
    namePrefix: "loan"
    offlineName: "loanListOffline"
    statusOverPage: true
    route: "LoanList"
    linkKeys: ({Budget: "saivazy3", Savings: "ootqvcep", Debt: "6cten8xy", LoanList: "money_page_links.lend_borrow",
                Challenge: "qkwmnibn"})
    hideCompletedKey: "apmj0gyh" // Hide completed
    // All / I owe / Owed to me
    filterPills: [{value: "all", key: "loan_list.filter_all"}, {value: "borrowed", key: "loans.i_owe"},
                  {value: "lent", key: "loans.owed_to_me"}]
    currentFilter: loans.filter
    filterNamePrefix: "loanFilter_"
    onFilterChosen: function (value) { loans.filter = value }
    addKey: "loan_list.add" // Add lend/borrow
    addButtonWidth: 190
    addButtonShown: loans.online && loans.loadedOnce && loans.stage === GoalListState.Content
    listArea: GoalCardList {
        anchors.fill: parent
        listName: "loanCards"
        emptyName: "loanListEmpty"
        cards: loans.cards
        spacing: 20
        emptyTitle: page.text("loan_list.empty_title") // No lend/borrow records yet
        emptyMessage: page.text("loan_list.empty_message") // Start tracking money you've lent or borrowed.
        onRefreshRequested: loans.reload()
        delegate: LoanCard {
            required property var modelData
            width: ListView.view.width
            card: modelData
            selectionMode: loans.selectionMode
            onTapped: loans.tapCard(modelData.loanId)
            onLongPressed: loans._onLongPress(modelData.loanId)
            onEditRequested: loans.editCard(modelData.loanId)
        }
    }

    CheckInternetWidget {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !loans.online && loans.stage === GoalListState.Content
        messageKey: "featoff1"
    }
}
