import QtQuick
import QtQuick.Controls
import Dovra

// The loan detail page: the menu, the name and the close button; the summary card
// with the chip, who and which wallet, the ring and the three figures; the date
// pills; the activity by day; and "Add record". Behaviour lives in LoanDetailWidgetState.
Item {
    id: page
    objectName: "loanDetailPage"
    property RoutePageEntry routePage
    property var loan: ({})
    readonly property alias pageState: detail
    readonly property alias deleteDialog: deleteDialog
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }
    readonly property var figures: detail.figures

    LoanDetailWidgetState {
        id: detail
        loan: page.loan
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    KivoText {
        objectName: "loanNotFound"
        anchors.centerIn: parent
        visible: !detail.found
        text: page.text("loan_detail.not_found") // Lend/Borrow record not found.
        textStyle: KivoTheme.bodyLarge
    }

    // The close button stays in every state (loading, failed, not found); the menu
    // and the name only with the loan shown.
    Item {
        id: topBar
        readonly property bool loanShown: detail.found && detail.stage === LoanDetailWidgetState.Content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        KivoIconButton {
            objectName: "detailMenuButton"
            visible: topBar.loanShown
            iconName: "more_vert"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { menu.popup() }
            KivoMenu {
                id: menu
                MenuItem { objectName: "menuEdit"; text: page.text("goal_detail.menu_edit"); onTriggered: detail.editLoan() }
                MenuItem { objectName: "menuDelete"; text: page.text("goal_detail.menu_delete"); onTriggered: deleteDialog.open() }
            }
        }
        KivoText {
            objectName: "detailTitle"
            visible: topBar.loanShown
            anchors.centerIn: parent
            width: parent.width - 112
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.figures.name || ""
            textStyle: KivoTheme.titleLarge
        }
        KivoIconButton {
            objectName: "closeButton"
            anchors.right: parent.right
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { detail.close() }
        }
    }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: detail.found && detail.stage === LoanDetailWidgetState.Loading
    }
    Column {
        objectName: "detailError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: detail.found && detail.stage === LoanDetailWidgetState.Failed
        spacing: 12
        KivoIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "error_outline"; size: 40; color: KivoTheme.error }
        KivoText {
            objectName: "detailErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: detail.errorText
            textStyle: KivoTheme.bodyMedium
        }
        FFButtonWidget {
            objectName: "detailRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: detail.retryText
            options.height: 40
            options.borderRadius: 16
            action: function () { detail.refresh() }
        }
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; topMargin: 12 }
        visible: detail.found && detail.stage === LoanDetailWidgetState.Content
        contentHeight: body.implicitHeight + 120
        clip: true
        // Pulling past the top loads the loan again.
        onDragEnded: if (contentY < -70) detail.refresh()

        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 16

            Rectangle {
                objectName: "summaryCard"
                width: parent.width
                height: summary.implicitHeight + 40
                radius: 20
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
                Column {
                    id: summary
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
                    spacing: 14
                    Rectangle {
                        objectName: "stateChip"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: chipRow.implicitWidth + 20
                        height: 28
                        radius: 14
                        color: page.figures.completed ? KivoTheme.lightGrey
                               : page.figures.lent ? KivoTheme.primary100 : KivoTheme.error300
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            readonly property color tint: page.figures.completed || page.figures.lent ? page.figures.accent
                                                                                                      : KivoTheme.primaryText
                            KivoIcon { name: page.figures.lent ? "north_east" : "south_west"; size: 16; color: chipRow.tint; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { objectName: "stateChipText"; text: page.figures.chipText || ""; textStyle: KivoTheme.labelMedium; color: chipRow.tint }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: (page.figures.personText || "") !== "" || (page.figures.walletName || "") !== ""
                        spacing: 4
                        KivoIcon { visible: (page.figures.personText || "") !== ""; name: "person"; size: 15; color: KivoTheme.secondaryText }
                        KivoText { objectName: "personText"; visible: text !== ""; text: page.figures.personText || ""; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
                        KivoText {
                            visible: (page.figures.personText || "") !== "" && (page.figures.walletName || "") !== ""
                            text: "·"; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText
                        }
                        KivoIcon { visible: (page.figures.walletName || "") !== ""; name: "account_balance_wallet"; size: 15; color: KivoTheme.secondaryText }
                        KivoText { visible: text !== ""; text: page.figures.walletName || ""; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
                    }
                    KivoProgressRing {
                        objectName: "progressRing"
                        anchors.horizontalCenter: parent.horizontalCenter
                        ratio: page.figures.progress || 0
                        color: page.figures.accent
                        Column {
                            anchors.centerIn: parent
                            KivoText {
                                objectName: "percentText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.figures.percentText || ""
                                textStyle: KivoTheme.headlineSmall
                                color: page.figures.accent
                            }
                            KivoText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.text("loan_detail.repaid_ring_label") // repaid
                                textStyle: KivoTheme.bodySmall
                                color: KivoTheme.secondaryText
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: [{key: "goal_detail.remaining", value: page.figures.remainingText, emphasize: true, name: "remainingValue"},
                                    {key: "loan_detail.repaid", value: page.figures.repaidText, emphasize: false, name: "repaidValue"},
                                    {key: "loan_detail.principal", value: page.figures.principalText, emphasize: false, name: "principalValue"}]
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: summary.width / 3
                                height: block.implicitHeight
                                Rectangle { visible: parent.index > 0; width: 1; height: parent.height; color: KivoTheme.alternate }
                                Column {
                                    id: block
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 4
                                    KivoText { anchors.horizontalCenter: parent.horizontalCenter; text: page.text(modelData.key); textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
                                    KivoText {
                                        objectName: modelData.name
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: modelData.value || ""
                                        textStyle: KivoTheme.titleSmall
                                        color: modelData.emphasize ? page.figures.accent : KivoTheme.primaryText
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: detail.pills
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "pill_" + modelData.icon
                        width: pillRow.implicitWidth + 20
                        height: 32
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        Row {
                            id: pillRow
                            anchors.centerIn: parent
                            spacing: 4
                            KivoIcon { name: modelData.icon; size: 15; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { text: modelData.text; textStyle: KivoTheme.bodySmall }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 24
                KivoText { text: page.text("goal_detail.activity"); textStyle: KivoTheme.titleMedium } // Activity
                KivoText {
                    objectName: "historyCount"
                    anchors.right: parent.right
                    text: detail.countText
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
            EmptyStatsWidget {
                objectName: "historyEmpty"
                visible: detail.rows.length === 0
                width: parent.width
                title: page.text("js993nlq")
            }
            Repeater {
                model: detail.rows
                delegate: DayHeadedRow {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "paymentRow_" + index
                    width: body.width
                    dayHeading: modelData.dayHeading
                    Rectangle {
                        width: entry.width
                        height: 56
                        radius: 14
                        color: KivoTheme.secondaryBackground
                        readonly property color tint: entry.modelData.lent ? KivoTheme.success : KivoTheme.error
                        KivoText {
                            anchors { left: parent.left; leftMargin: 14; right: amount.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            text: entry.modelData.item
                            textStyle: KivoTheme.bodyLarge
                        }
                        Row {
                            id: amount
                            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                            KivoIcon { name: entry.modelData.lent ? "arrow_drop_up" : "arrow_drop_down"; size: 22; color: parent.parent.tint; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { text: entry.modelData.amountText; textStyle: KivoTheme.titleSmall; color: parent.parent.tint; anchors.verticalCenter: parent.verticalCenter }
                        }
                        TapHandler { onTapped: detail.openPayment(entry.index) }
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "addRecordButton"
        visible: detail.found
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        width: 170
        text: page.text("goal_detail.add_record") // Add record
        iconName: "add"
        iconColor: "white"
        options.color: KivoTheme.secondary
        options.height: 48
        options.borderRadius: 24
        action: function () { detail.addRecord() }
    }

    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Loan
        item: detail.loan
    }
    Keys.onEscapePressed: detail.close()
    Keys.onBackPressed: detail.close()
    Component.onCompleted: Qt.callLater(detail.start)
}
