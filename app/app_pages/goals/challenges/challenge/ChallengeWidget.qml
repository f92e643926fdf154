import QtQuick
import QtQuick.Layouts
import Dovra

// The challenge list: the goal list view over the challenges' state, with the offline
// banner over the top bar, a card per challenge (pull to read again) and an add button
// as wide as its text. Behaviour lives in ChallengeWidgetState.
GoalListView {
    id: page
    objectName: "challengePage"
    listState: ChallengeWidgetState { id: challenges }
    namePrefix: "challenge"
    titleKey: "o9kt69o4" // Challenge
    route: "Challenge"
    linkKeys: ({Budget: "pbwmqm5u", Savings: "5im7zgfp", Debt: "rt61flvk", LoanList: "money_page_links.lend_borrow",
                Challenge: "o9kt69o4"})
    // Over the list once it is shown, pushing it down.
    aboveBarShown: challenges.bannerShown
    aboveBar: CheckInternetWidget {
        objectName: "challengeOfflineBanner"
        Layout.fillWidth: true
        messageKey: "featoff1" // This feature isn't available offline.
    }
    listArea: GoalCardList {
        anchors.fill: parent
        listName: "challengeCards"
        emptyName: "challengeEmpty"
        cards: challenges.cards
        listShown: challenges.stage === GoalListState.Content
        emptyShown: challenges.stage === GoalListState.Empty
        emptyTitle: page.text("a0ufywem") // There is currently no challenge created yet.
        emptyMessage: page.text("1y7wzycx") // Start adding challenge and invite your friends now!
        onRefreshRequested: challenges.reload()
        delegate: ChallengeCard {
            required property var modelData
            width: ListView.view.width
            card: modelData
            onTapped: challenges.tapCard(modelData.challengeId)
            onLongPressed: challenges._onLongPress(modelData.challengeId)
            onEditRequested: challenges.editCard(modelData.challengeId)
        }
    }
    addButton: GoalAddButton {
        objectName: "challengeAddButton"
        visible: page.addButtonShown
        text: page.text("23jhf4re") // Add challenge
        // As wide as its text needs in every language, never narrower than the design's.
        width: Math.min(page.width - 40, Math.max(170, implicitWidth))
        options.paddingHorizontal: 20
        action: function () { challenges.addGoal() }
    }
}
