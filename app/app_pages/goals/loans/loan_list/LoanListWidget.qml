import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The lend/borrow list: back or the selection bar, page links, "Hide completed", the
// direction pills, a card per loan (or the empty view), and the add button. Behaviour
// lives in LoanListWidgetState.
Item {
    id: page
    objectName: "loanListPage"
    property RoutePageEntry routePage
    readonly property alias pageState: loans
    readonly property string language: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.language) }

    LoanListWidgetState { id: loans }
    Component.onCompleted: loans.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: loans.stage === GoalListState.Loading
    }
    OfflineFeatureMessageWidget {
        objectName: "loanListOffline"
        anchors.fill: parent
        visible: loans.stage === GoalListState.Offline
        onBackRequested: loans.goBack()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: loans.stage === GoalListState.Content

        RowLayout {
            Layout.fillWidth: true
            visible: !loans.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { loans.goBack() }
            }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: loans.selectionMode
            KivoIconButton {
                objectName: "loanSelectionClose"
                iconName: "close"
                action: function () { loans._toggleSelectionMode() }
            }
            KivoText {
                objectName: "loanSelectionText"
                Layout.fillWidth: true
                text: loans.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "loanDeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { loans._showDeleteDialog() }
            }
        }

        MoneyPageLinks {
            objectName: "loanPageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: "LoanList"
            labelKeys: ({Budget: "saivazy3", Savings: "ootqvcep", Debt: "6cten8xy", LoanList: "money_page_links.lend_borrow",
                         Challenge: "qkwmnibn"})
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            KivoText { text: page.text("apmj0gyh"); textStyle: KivoTheme.labelMedium } // Hide completed
            KivoSwitch {
                objectName: "loanHideCompleted"
                checked: loans.hideCompleted
                onToggled: loans.hideCompleted = checked
            }
        }

        Row {
            spacing: 8
            Repeater {
                // All / I owe / Owed to me
                model: [{value: "all", key: "loan_list.filter_all"}, {value: "borrowed", key: "loans.i_owe"},
                        {value: "lent", key: "loans.owed_to_me"}]
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool current: loans.filter === modelData.value
                    objectName: "loanFilter_" + modelData.value
                    width: pillText.implicitWidth + 32
                    height: 34
                    radius: 17
                    color: current ? KivoTheme.primary : KivoTheme.secondaryBackground
                    border.color: current ? KivoTheme.primary : KivoTheme.alternate
                    KivoText {
                        id: pillText
                        anchors.centerIn: parent
                        text: page.text(parent.modelData.key)
                        textStyle: KivoTheme.labelMedium
                        color: parent.current ? "white" : KivoTheme.primaryText
                    }
                    TapHandler { onTapped: loans.filter = parent.modelData.value }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyStatsWidget {
                objectName: "loanListEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: loans.cards.length === 0
                title: page.text("loan_list.empty_title") // No lend/borrow records yet
                message: page.text("loan_list.empty_message") // Start tracking money you've lent or borrowed.
            }
            ListView {
                id: cardList
                objectName: "loanCards"
                anchors.fill: parent
                visible: loans.cards.length > 0
                clip: true
                spacing: 20
                footer: Item { height: 72 }
                model: loans.cards
                // Pulling past the top reads the loans again.
                onDragEnded: if (contentY < -70) loans.reload()
                delegate: LoanCard {
                    required property var modelData
                    width: cardList.width
                    card: modelData
                    selectionMode: loans.selectionMode
                    onTapped: loans.tapCard(modelData.loanId)
                    onLongPressed: loans._onLongPress(modelData.loanId)
                    onEditRequested: loans.editCard(modelData.loanId)
                }
            }
        }
    }

    CheckInternetWidget {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !loans.online && loans.stage === GoalListState.Content
        messageKey: "featoff1"
    }

    FFButtonWidget {
        objectName: "loanAddButton"
        visible: loans.online && loans.loadedOnce && loans.stage === GoalListState.Content
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("loan_list.add") // Add lend/borrow
        iconName: "add"
        iconColor: "white"
        options.width: 190
        options.height: 48
        options.borderRadius: 24
        action: function () { loans.addGoal() }
    }
}
