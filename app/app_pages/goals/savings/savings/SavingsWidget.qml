import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The savings goal list: page links, "Hide completed", the One-off and Recurring tabs
// with a card per goal, the selection bar, and the add button. Behaviour lives in
// SavingsWidgetState.
Item {
    id: page
    objectName: "savingsPage"
    property RoutePageEntry routePage
    readonly property alias pageState: savings
    readonly property string language: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.language) }

    SavingsWidgetState { id: savings }
    Connections {
        target: savings
        function onTabChanged() { tabs.currentIndex = savings.tabIndex }
    }
    Component.onCompleted: savings.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // The top bar: back, or the selection bar.
        RowLayout {
            Layout.fillWidth: true
            visible: !savings.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { savings.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                text: page.text("ootqvcep") // Savings
                textStyle: KivoTheme.titleMedium
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: savings.selectionMode
            KivoIconButton {
                objectName: "savingsSelectionClose"
                iconName: "close"
                action: function () { savings._toggleSelectionMode() }
            }
            KivoText {
                objectName: "savingsSelectionText"
                Layout.fillWidth: true
                text: savings.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "savingsDeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { savings._showDeleteDialog() }
            }
        }

        MoneyPageLinks {
            objectName: "savingsPageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: "Savings"
            labelKeys: ({Budget: "saivazy3", Savings: "ootqvcep", Debt: "6cten8xy", LoanList: "money_page_links.lend_borrow",
                         Challenge: "qkwmnibn"})
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            KivoText { text: page.text("apmj0gyh"); textStyle: KivoTheme.labelMedium } // Hide completed
            KivoSwitch {
                objectName: "savingsHideCompleted"
                checked: savings.hideCompleted
                onToggled: savings.hideCompleted = checked
            }
        }

        // The type pills.
        Row {
            spacing: 8
            Repeater {
                model: ["savings.one_off", "savings.recurring"] // One-off, Recurring
                delegate: Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool current: savings.tabIndex === index
                    objectName: "savingsTab_" + index
                    width: pillText.implicitWidth + 32
                    height: 34
                    radius: 17
                    color: current ? KivoTheme.primary : KivoTheme.secondaryBackground
                    border.color: current ? KivoTheme.primary : KivoTheme.alternate
                    KivoText {
                        id: pillText
                        anchors.centerIn: parent
                        text: page.text(parent.modelData)
                        textStyle: KivoTheme.labelMedium
                        color: parent.current ? "white" : KivoTheme.primaryText
                    }
                    TapHandler { onTapped: savings.tabIndex = parent.index }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: savings.stage === GoalListState.Loading
            }
            OfflineFeatureMessageWidget {
                objectName: "savingsOffline"
                anchors.fill: parent
                visible: savings.stage === GoalListState.Offline
                onBackRequested: savings.goBack()
            }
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
            }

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
                    delegate: Item {
                        id: tab
                        required property int index
                        readonly property var cards: index === 0 ? savings.oneOffCards : savings.recurringCards

                        EmptyStatsWidget {
                            objectName: "savingsEmpty_" + tab.index
                            anchors.centerIn: parent
                            width: parent.width
                            visible: tab.cards.length === 0
                            // There is currently no savings created yet. / Start adding your savings goal now!
                            title: page.text(tab.index === 0 ? "otljpjea" : "n5lxv9v6")
                            message: page.text(tab.index === 0 ? "ouknqesk" : "tjw1sz38")
                        }
                        ListView {
                            id: cardList
                            objectName: "savingsCards_" + tab.index
                            anchors.fill: parent
                            visible: tab.cards.length > 0
                            clip: true
                            spacing: 24
                            footer: Item { height: 72 }
                            model: tab.cards
                            // Pulling past the top reads the goals and deposits again.
                            onDragEnded: if (contentY < -70) savings.reload()
                            delegate: SavingsGoalCard {
                                required property var modelData
                                width: cardList.width
                                card: modelData
                                onTapped: savings.tapCard(modelData.goalId)
                                onLongPressed: savings._onLongPress(modelData.goalId)
                                onEditRequested: savings.editCard(modelData.goalId)
                            }
                        }
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "savingsAddButton"
        visible: savings.online && savings.loadedOnce
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("2qlw38el") // Add savings
        iconName: "add"
        iconColor: "white"
        options.width: 160
        options.height: 48
        options.borderRadius: 24
        action: function () { savings.addGoal() }
    }
}
