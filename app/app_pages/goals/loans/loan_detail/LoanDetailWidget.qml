import QtQuick
import Dovra

// The loan detail page: the goal detail view over the loan's state, its card with the
// direction chip, who and which wallet and what is repaid of the principal; its date
// pills; its repayments, each tinted by the direction; the corner "Add record" while
// the loan is there, and the loan's delete dialog. Behaviour lives in
// LoanDetailWidgetState.
GoalDetailView {
    id: page
    objectName: "loanDetailPage"
    property var loan: ({})
    readonly property var loanFigures: loanState.figures
    readonly property string personText: loanFigures.personText || ""
    readonly property string walletName: loanFigures.walletName || ""

    detail: LoanDetailWidgetState {
        id: loanState
        loan: page.loan
    }
    // A loan that is not found shows its own line; the menu and the name only with the
    // loan shown, the close button always.
    stage: !loanState.found ? "notFound"
                            : page.stageName(loanState.stage, {loading: LoanDetailWidgetState.Loading, offline: LoanDetailWidgetState.Offline,
                                                               failed: LoanDetailWidgetState.Failed})
    title: loanFigures.name || ""
    errorIconShown: true
    menuAndTitleShown: stage === "content"
    sharable: false
    retryAction: function () { loanState.refresh() }
    editAction: function () { loanState.editLoan() }
    refreshAction: retryAction
    figures: GoalSummaryCard {
        objectName: "summaryCard"
        spacing: 14
        opacity: 0
        Component.onCompleted: opacity = 1
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        chipName: "stateChip"
        chipCentered: true
        chipIcon: page.loanFigures.lent ? "north_east" : "south_west"
        chipText: page.loanFigures.chipText || ""
        chipFill: page.loanFigures.completed ? KivoTheme.lightGrey : page.loanFigures.lent ? KivoTheme.primary100 : KivoTheme.error300
        chipTint: page.loanFigures.completed || page.loanFigures.lent ? page.loanFigures.accent : KivoTheme.primaryText
        ratio: page.loanFigures.progress || 0
        accent: page.loanFigures.accent
        percentText: page.loanFigures.percentText || ""
        percentColor: page.loanFigures.accent
        ringCaption: page.text("loan_detail.repaid_ring_label") // repaid
        cellsDivided: true
        cells: [{label: page.text("goal_detail.remaining"), value: page.loanFigures.remainingText, emphasize: true, name: "remainingValue"},
                {label: page.text("loan_detail.repaid"), value: page.loanFigures.repaidText, emphasize: false, name: "repaidValue"},
                {label: page.text("loan_detail.principal"), value: page.loanFigures.principalText, emphasize: false, name: "principalValue"}]

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.personText !== "" || page.walletName !== ""
            spacing: 4
            KivoIcon { visible: page.personText !== ""; name: "person"; size: 15; color: KivoTheme.secondaryText }
            KivoText { objectName: "personText"; visible: text !== ""; text: page.personText; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
            KivoText {
                visible: page.personText !== "" && page.walletName !== ""
                text: "·"; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText
            }
            KivoIcon { visible: page.walletName !== ""; name: "account_balance_wallet"; size: 15; color: KivoTheme.secondaryText }
            KivoText { visible: text !== ""; text: page.walletName; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
        }
    }
    extraRows: GoalDatePills { width: parent.width; model: loanState.pills }
    historyDelegate: GoalHistoryRow {
        id: entry
        namePrefix: "paymentRow_"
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
            TapHandler { onTapped: loanState.openPayment(entry.index) }
        }
    }
    Keys.onBackPressed: loanState.close()

    KivoText {
        objectName: "loanNotFound"
        anchors.centerIn: parent
        visible: page.stage === "notFound"
        text: page.text("loan_detail.not_found") // Lend/Borrow record not found.
        textStyle: KivoTheme.bodyLarge
    }
    addButton: GoalAddButton {
        objectName: "addRecordButton"
        visible: loanState.found
        width: 170
        text: page.text("goal_detail.add_record") // Add record
        options.color: KivoTheme.secondary
        action: function () { loanState.addRecord() }
    }
    deleteDialog: ConfirmDeleteSavingsDebtGoalWidget {
        kind: ConfirmDeleteSavingsDebtGoalModel.Loan
        item: loanState.loan
    }
}
