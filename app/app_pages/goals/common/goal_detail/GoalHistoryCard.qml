import QtQuick
import Dovra

// One record of a goal's history (a deposit, a repayment, a challenge saving): the
// item, the wallet line of a record with a leg, and the amount with its caret, red
// below 0 and green otherwise (no caret at 0). `record` is a history row
// (goalHistoryRow).
Rectangle {
    id: card
    property var record: ({})
    signal tapped()

    height: 60
    radius: 14
    color: KivoTheme.secondaryBackground
    Column {
        anchors { left: parent.left; leftMargin: 14; right: amount.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 2
        KivoText { width: parent.width; elide: Text.ElideRight; text: card.record.item; textStyle: KivoTheme.bodyLarge }
        Row {
            visible: card.record.transferText !== ""
            spacing: 4
            KivoIcon { name: "account_balance_wallet"; size: 14; color: KivoTheme.secondaryText }
            KivoText { objectName: "transferLine"; text: card.record.transferText; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
        }
    }
    Row {
        id: amount
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 2
        readonly property color tint: card.record.negative ? KivoTheme.error : KivoTheme.success
        KivoIcon {
            visible: card.record.zero !== true
            name: card.record.negative ? "arrow_drop_down" : "arrow_drop_up"
            size: 22; color: amount.tint; anchors.verticalCenter: parent.verticalCenter
        }
        KivoText { text: card.record.amountText; textStyle: KivoTheme.titleSmall; color: amount.tint; anchors.verticalCenter: parent.verticalCenter }
    }
    TapHandler { onTapped: card.tapped() }
}
