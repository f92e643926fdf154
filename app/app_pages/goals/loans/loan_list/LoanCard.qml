import QtQuick
import QtQuick.Layouts
import Dovra

// One loan of the list, from the figures its state worked out: the direction chip,
// the check once completed and the edit button, the name, remaining against the
// principal, the "fully repaid" line, the progress with its percentage, and who and
// which wallet. The band and the bar take the loan's accent.
GoalCard {
    id: loanCard
    objectName: "loanCard_" + card.loanId
    property bool selectionMode: false
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, loanCard.lang) }

    stripColor: card.accent || KivoTheme.primary
    titleInRow: false
    titleName: "loanName"
    title: card.name || ""
    editName: "loanEdit_" + card.loanId
    canEdit: !selectionMode
    progress: card.progress || 0
    percentText: card.percentText || ""
    barName: "loanBar"
    percentName: "loanPercent"
    leading: [
        Rectangle {
            objectName: "loanDirectionChip"
            implicitWidth: chipRow.implicitWidth + 16
            implicitHeight: 26
            radius: 13
            color: loanCard.card.lent ? KivoTheme.primary100 : KivoTheme.error300
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 4
                readonly property color tint: loanCard.card.lent ? loanCard.card.directionColor : KivoTheme.primaryText
                KivoIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: loanCard.card.lent ? "north_east" : "south_west"
                    size: 14
                    color: chipRow.tint
                }
                KivoText {
                    // Owed to me / I owe
                    text: loanCard.text(loanCard.card.lent ? "loans.owed_to_me" : "loans.i_owe")
                    textStyle: KivoTheme.labelSmall
                    color: chipRow.tint
                }
            }
        },
        KivoIcon {
            objectName: "loanCompletedCheck"
            visible: loanCard.card.completed === true
            name: "check_circle"
            size: 18
            color: KivoTheme.gold
        }
    ]

    amountName: "loanAmountLine"
    amountFormat: Text.StyledText
    // Remaining  S R  /  S P, the remaining amount in the direction's colour
    amountLine: loanCard.text("goal_detail.remaining") + "&nbsp;&nbsp;<font color=\"" + card.directionColor + "\">"
                + (card.remainingText || "") + "</font>&nbsp;&nbsp;/&nbsp;&nbsp;" + (card.principalText || "")
    goldName: "loanRepaidLine"
    goldLine: card.completed === true ? loanCard.text("loan_list.fully_repaid_banner") : "" // Well done! Fully repaid.
    footer: Row {
        spacing: 4
        KivoIcon { name: "person"; size: 16; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
        KivoText {
            objectName: "loanFooter"
            text: loanCard.card.footerText || ""
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.secondaryText
        }
        KivoText {
            visible: (loanCard.card.walletName || "") !== ""
            text: "·"
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.secondaryText
        }
        KivoIcon {
            visible: (loanCard.card.walletName || "") !== ""
            name: "account_balance_wallet"
            size: 16
            color: KivoTheme.secondaryText
            anchors.verticalCenter: parent.verticalCenter
        }
        KivoText {
            objectName: "loanWallet"
            visible: text !== ""
            text: loanCard.card.walletName || ""
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.secondaryText
        }
    }
}
