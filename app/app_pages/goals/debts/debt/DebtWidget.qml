import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The debt list: page links, "Hide completed", a card per debt, the selection bar and
// the add button. Behaviour lives in DebtWidgetState.
Item {
    id: page
    objectName: "debtPage"
    property RoutePageEntry routePage
    readonly property alias pageState: debts
    readonly property string language: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.language) }

    DebtWidgetState { id: debts }
    Component.onCompleted: debts.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            visible: !debts.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { debts.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                text: page.text("d4aj3gsf") // Debt
                textStyle: KivoTheme.titleMedium
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: debts.selectionMode
            KivoIconButton {
                objectName: "debtSelectionClose"
                iconName: "close"
                action: function () { debts._toggleSelectionMode() }
            }
            KivoText {
                objectName: "debtSelectionText"
                Layout.fillWidth: true
                text: debts.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "debtDeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { debts._showDeleteDialog() }
            }
        }

        MoneyPageLinks {
            objectName: "debtPageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: "Debt"
            labelKeys: ({Budget: "gonl5hxo", Savings: "o3549b79", Debt: "d4aj3gsf", LoanList: "money_page_links.lend_borrow",
                         Challenge: "lp7hwote"})
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            KivoText { text: page.text("23psq9l5"); textStyle: KivoTheme.labelMedium } // Hide completed
            KivoSwitch {
                objectName: "debtHideCompleted"
                checked: debts.hideCompleted
                onToggled: debts.hideCompleted = checked
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: debts.stage === GoalListState.Loading
            }
            OfflineFeatureMessageWidget {
                objectName: "debtOffline"
                anchors.fill: parent
                visible: debts.stage === GoalListState.Offline
                onBackRequested: debts.goBack()
            }
            EmptyStatsWidget {
                objectName: "debtEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: debts.stage === GoalListState.Content && debts.cards.length === 0
                title: page.text("ntbfathx")
                message: page.text("x6n333pm")
            }
            ListView {
                id: cardList
                objectName: "debtCards"
                anchors.fill: parent
                visible: debts.stage === GoalListState.Content && debts.cards.length > 0
                clip: true
                spacing: 24
                footer: Item { height: 72 }
                model: debts.cards
                // Pulling past the top reads the debts again.
                onDragEnded: if (contentY < -70) debts.reload()
                delegate: SavingsGoalCard {
                    required property var modelData
                    kind: "debt"
                    width: cardList.width
                    card: modelData
                    onTapped: debts.tapCard(modelData.goalId)
                    onLongPressed: debts._onLongPress(modelData.goalId)
                    onEditRequested: debts.editCard(modelData.goalId)
                }
            }
            CheckInternetWidget {
                objectName: "debtOfflineBanner"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: !debts.online && debts.loadedOnce
                messageKey: "featoff1"
            }
        }
    }

    FFButtonWidget {
        objectName: "debtAddButton"
        visible: debts.online && debts.loadedOnce
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("u4qorb1z") // Add debt
        iconName: "add"
        iconColor: "white"
        options.width: 160
        options.height: 48
        options.borderRadius: 24
        action: function () { debts.addGoal() }
    }
}
