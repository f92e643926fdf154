import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The budget list: page links, the wallet scope, one card per budget or income goal,
// and the add button with its create-budget choice. Behaviour lives in BudgetWidgetState.
Item {
    id: page
    objectName: "budgetPage"
    property RoutePageEntry routePage
    readonly property alias pageState: budgets
    readonly property string language: LocalizationsScope.languageCode

    BudgetWidgetState { id: budgets }
    Component.onCompleted: budgets.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    function statusColor(status) {
        return status === BudgetWidgetState.Over ? KivoTheme.error
             : status === BudgetWidgetState.Within ? KivoTheme.success : KivoTheme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // The top bar: back and title, or the selection bar.
        RowLayout {
            Layout.fillWidth: true
            visible: !budgets.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { budgets.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                text: CatalogueText.get("66fir0ul", page.language) // Budget
                textStyle: KivoTheme.titleMedium
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: budgets.selectionMode
            KivoIconButton {
                objectName: "budgetSelectionClose"
                iconName: "close"
                action: function () { budgets._toggleSelectionMode() }
            }
            KivoText {
                objectName: "budgetSelectionText"
                Layout.fillWidth: true
                text: budgets.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "budgetDeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { budgets._showDeleteBudgetsDialog() }
            }
        }

        // Links to the sibling money pages.
        MoneyPageLinks {
            objectName: "budgetPageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: "Budget"
            labelKeys: ({Budget: "66fir0ul", Savings: "0wjeqdqp", Debt: "xxnlsxku", LoanList: "money_page_links.lend_borrow",
                         Challenge: "52srogqe"})
        }

        // The wallet scope.
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                objectName: "budgetWalletChip"
                visible: !budgets.showAll
                implicitWidth: walletChipRow.implicitWidth + 20
                implicitHeight: 34
                radius: 17
                color: KivoTheme.secondaryBackground
                border.color: KivoTheme.alternate
                Row {
                    id: walletChipRow
                    anchors.centerIn: parent
                    spacing: 4
                    KivoIcon { name: "account_balance_wallet"; size: 18; color: KivoTheme.primaryText }
                    KivoText {
                        text: budgets.walletChipText
                        textStyle: KivoTheme.labelMedium
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, 160)
                    }
                    KivoIcon {
                        visible: budgets.walletsLoaded
                        name: "arrow_drop_down"
                        size: 18
                        color: KivoTheme.primaryText
                    }
                }
                TapHandler {
                    onTapped: if (budgets.openWalletSheet()) walletSheet.open()
                }
            }
            // The label takes the room the chip leaves, against the switch; a long one
            // is cut short rather than pushing the page past the window.
            KivoText {
                objectName: "budgetShowAllLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: CatalogueText.get("0ar14l91", page.language) // Show all wallet
                textStyle: KivoTheme.labelMedium
            }
            KivoSwitch {
                objectName: "budgetShowAllSwitch"
                checked: budgets.showAll
                onToggled: budgets.setShowAll(checked)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: budgets.loading && budgets.cards.length === 0 && budgets.online && !budgets.failed
            }
            OfflineFeatureMessageWidget {
                objectName: "budgetOffline"
                anchors.fill: parent
                visible: budgets.cards.length === 0 && (budgets.failed || (budgets.loading && !budgets.online))
                onBackRequested: budgets.goBack()
            }
            EmptyStatsWidget {
                objectName: "budgetEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: !budgets.loading && !budgets.failed && budgets.cards.length === 0
                title: CatalogueText.get("y3zx6o6r", page.language) // There is currently no budget created.
                message: CatalogueText.get("h7cayiu5", page.language) // Start adding your budget now!
            }

            ListView {
                id: cardList
                objectName: "budgetCards"
                anchors.fill: parent
                visible: budgets.cards.length > 0
                // The cards' tap handlers would also take a tap on the add menu over them.
                enabled: !createOption.visible
                clip: true
                spacing: 16
                footer: Item { height: 60 }
                model: budgets.cards
                // Pulling past the top reloads.
                onDragEnded: if (contentY < -70) budgets.reload()
                delegate: BudgetListCard {
                    required property var modelData
                    required property int index
                    width: cardList.width
                    card: modelData
                    statusColor: page.statusColor(modelData.status)
                    language: page.language
                    onTapped: budgets.tapCard(index)
                    onLongPressed: budgets._onLongPress(modelData.budgetId)
                    onEditRequested: budgets.editCard(index)
                }
            }
        }
    }

    CheckInternetWidget {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !budgets.online && !budgets.loading
        messageKey: "featoff1" // This feature isn't available offline.
    }

    FFButtonWidget {
        id: addButton
        objectName: "budgetAddButton"
        visible: budgets.walletsLoaded
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: CatalogueText.get("4fu8args", page.language) // Add budget
        iconName: "add"
        iconColor: "white"
        options.width: 150
        options.height: 48
        options.borderRadius: 24
        action: function () { createOption.open() }
    }

    // Right-aligned with the button at the window's edge, so it opens inside the window.
    CreateBudgetOptionWidget {
        id: createOption
        x: addButton.x + addButton.width - width
        y: addButton.y - height - 8
        onChosen: (choice) => budgets.createBudgetChosen(choice)
    }

    WalletSelectionWidget {
        id: walletSheet
        walletList: budgets.walletRows
        allowMixedCurrency: false
        onWalletChanged: budgets.walletSelectionChanged()
        onClosed: budgets.walletSheetClosed()
    }
}
