import QtQuick
import Dovra

// The second step of making a wallet: the expense and income suggestions to pick the
// wallet's categories from, "Add new", copying another wallet's categories in, and
// "Create wallet" with its setting-up card. Behaviour lives in CreateWallet2WidgetState.
Item {
    id: page
    objectName: "createWallet2Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property alias copySheet: copySheet
    readonly property alias createSheet: createSheet
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    CreateWallet2WidgetState {
        id: step
        parameters: page.parameters
        onInviteSheetRequested: function (userName) {
            inviteSheet.userName = userName
            inviteSheet.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 20
            y: 8
            width: scroller.width - 40
            spacing: 16

            Item {
                width: parent.width
                height: 48
                KivoIconButton {
                    objectName: "backButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "chevron_left"
                    iconSize: 28
                    action: function () { step.back() }
                }
                KivoText {
                    anchors.centerIn: parent
                    text: page.text("ktnddm5j") // Set up categories
                    textStyle: KivoTheme.titleMedium
                }
            }

            FFButtonWidget {
                objectName: "copyFromOtherWallet"
                text: page.text("plwnnuuf") // Copy from other wallet
                showLoadingIndicator: false
                options.height: 36
                options.borderRadius: 18
                options.color: "transparent"
                options.borderColor: KivoTheme.primary
                options.borderWidth: 1
                options.paddingHorizontal: 16
                options.textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                action: function () { copySheet.open() }
            }

            Column {
                id: expenseBlock
                width: parent.width
                spacing: 10
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 400 } }
                KivoText {
                    objectName: "expenseError"
                    visible: step.showExpenseError
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: page.text("xyd2wezn") // Please select at least 1 expense category.
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.error})
                }
                KivoText { text: page.text("l42a3hma"); textStyle: KivoTheme.titleSmall } // Expense suggestions
                KivoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: page.text("xpdfkaor") // You can add subcategories later (e.g. restaurants, coffee)
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: step.expenseChips
                        delegate: CategorySuggestionChip {
                            required property var modelData
                            objectName: "expenseChip_" + modelData.index
                            title: modelData.title
                            iconUrl: modelData.iconUrl
                            selected: modelData.selected
                            onToggled: step.toggleExpense(modelData.index)
                            onRemoved: step.removeExpense(modelData.index)
                        }
                    }
                }
                FFButtonWidget {
                    objectName: "addExpenseSuggestion"
                    text: page.text("4msc133x") // Add new
                    iconName: "add"
                    showLoadingIndicator: false
                    options.height: 36
                    options.borderRadius: 18
                    options.color: KivoTheme.secondaryBackground
                    options.paddingHorizontal: 14
                    options.textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                    iconColor: KivoTheme.primary
                    action: function () { page.openCreateSheet("Expense") }
                }
            }

            Column {
                width: parent.width
                spacing: 10
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 400 } }
                KivoText { text: page.text("lusbze01"); textStyle: KivoTheme.titleSmall } // Income suggestions
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: step.incomeChips
                        delegate: CategorySuggestionChip {
                            required property var modelData
                            objectName: "incomeChip_" + modelData.index
                            title: modelData.title
                            iconUrl: modelData.iconUrl
                            selected: modelData.selected
                            onToggled: step.toggleIncome(modelData.index)
                            onRemoved: step.removeIncome(modelData.index)
                        }
                    }
                }
                FFButtonWidget {
                    objectName: "addIncomeSuggestion"
                    text: page.text("yuk4iaq9") // Add new
                    iconName: "add"
                    showLoadingIndicator: false
                    options.height: 36
                    options.borderRadius: 18
                    options.color: KivoTheme.secondaryBackground
                    options.paddingHorizontal: 14
                    options.textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                    iconColor: KivoTheme.primary
                    action: function () { page.openCreateSheet("Income") }
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 82
        color: KivoTheme.primaryBackground
        FFButtonWidget {
            objectName: "createWalletButton"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            text: page.text("l1szjwb3") // Create wallet
            options.height: 50
            options.borderRadius: 16
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return step.createTask() }
        }
    }

    function openCreateSheet(type) {
        createSheet.type = type
        createSheet.open()
    }

    WalletSettingUpDialog { shown: step.settingUp }

    CopyCategoryWidget {
        id: copySheet
        onClosed: step.refreshSuggestions()
    }
    CreateCategoryDuringSelectionWidget {
        id: createSheet
        Component.onCompleted: step.attachCreateSheet(createSheet.sheetState)
    }
    CreateWalletInviteLinkWidget {
        id: inviteSheet
        onClosed: step.inviteSheetClosed()
    }

    Component.onCompleted: Qt.callLater(step.start)
}
