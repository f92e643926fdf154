import QtQuick
import QtQuick.Layouts
import Dovra

// The card of an entry that moved money: between wallets, into a goal or challenge,
// towards a debt, or lent and borrowed. Its direction is the leg's in this wallet.
Rectangle {
    id: card
    objectName: "chatTransferCard"
    property var row: ({})
    property var pageState
    readonly property string language: LocalizationsScope.languageCode
    readonly property bool incoming: row.destination_wallet_id !== undefined && row.destination_wallet_id !== null
                                     && row.destination_wallet_id === row.wallet_id
    readonly property bool outgoing: row.source_wallet_id !== undefined && row.source_wallet_id !== null
                                     && row.source_wallet_id === row.wallet_id
    readonly property string type: row.type || ""

    function text(key) { return CatalogueText.get(key, language) }
    function filled(value) { return value !== undefined && value !== null && String(value).length > 0 }
    // Read again once the page's challenges have arrived.
    function challengeTitle() {
        if (!card.pageState || !card.pageState.goalListsLoaded) return ""
        return card.pageState.listRows.challengeTitleOf(card.row.challenge_id || "")
    }
    readonly property string title: {
        let t = ""
        if (type === "Savings") t = filled(row.savings_title) ? row.savings_title : ""
        else if (type === "Challenge") t = challengeTitle()
        else if (type === "Debt") t = filled(row.debt_title) ? row.debt_title : ""
        else if (type === "Lend") t = text("loans.lent")     // Lent
        else if (type === "Borrow") t = text("loans.borrowed")   // Borrowed
        else t = incoming ? (row.source_wallet_name || "") : (row.destination_wallet_name || "")
        return t.length > 0 ? t : text("transfer_card.others")          // Others
    }
    readonly property string typeIcon: type === "Savings" ? "savings"
                                       : type === "Debt" ? "credit_card_off"
                                       : type === "Challenge" ? "emoji_events"
                                       : (type === "Lend" || type === "Borrow") ? "handshake" : "swap_horiz"
    readonly property string ownWallet: {
        const name = incoming ? row.destination_wallet_name : row.source_wallet_name
        return filled(name) ? card.pageState.listRows.cardWalletName(String(name)) : text("transfer_card.cash_wallet") // Cash Wallet
    }

    width: parent ? parent.width : 0
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1

    RowLayout {
        id: content
        x: 12
        y: 12
        width: card.width - 24
        spacing: 10

        TransferIconWidget { isIncoming: card.incoming }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                KivoIcon { name: card.typeIcon; size: 16; color: KivoTheme.primaryText }
                KivoText {
                    objectName: "transferCardTitle"
                    Layout.fillWidth: true
                    text: card.title
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            KivoText {
                visible: card.filled(card.row.item)
                Layout.fillWidth: true
                text: card.row.item || ""
                textStyle: KivoTheme.bodySmall
                elide: Text.ElideRight
            }
            RowLayout {
                visible: FFAppState.multipleWalletMode
                spacing: 4
                KivoIcon { name: "account_balance_wallet"; size: 12; color: KivoTheme.secondaryText }
                KivoText {
                    objectName: "transferCardWallet"
                    text: card.ownWallet
                    textStyle: KivoTheme.labelSmall
                    color: KivoTheme.secondaryText
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            spacing: 2
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 2
                KivoIcon {
                    objectName: "transferCardArrow"
                    visible: card.incoming || card.outgoing
                    name: card.outgoing ? "arrow_downward" : "arrow_upward"
                    size: 16
                    color: card.outgoing ? KivoTheme.error : KivoTheme.success
                }
                KivoText {
                    objectName: "transferCardAmount"
                    text: card.pageState ? card.pageState.listRows.cardAmountText(card.row) : ""
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                    color: card.outgoing ? KivoTheme.error : KivoTheme.success
                }
            }
            OriginalAmountLine {
                Layout.alignment: Qt.AlignRight
                originalAmount: card.row.original_amount === undefined ? null : card.row.original_amount
                originalCurrency: card.row.original_currency === undefined ? null : card.row.original_currency
                walletCurrency: card.row.wallet_currency_code === undefined ? null : card.row.wallet_currency_code
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.pageState.tapCard(card.row)
        onPressAndHold: card.pageState.selection.handleChatLongPress(card.row.id)
    }
}
