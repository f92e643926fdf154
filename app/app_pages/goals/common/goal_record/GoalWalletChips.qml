import QtQuick
import Dovra

// The wallets a goal record's money goes through: the title, a chip per wallet, and,
// where the page says so, a line when there is none.
Column {
    id: wallets
    property string title
    // The line shown without wallets; empty: the empty chip row instead.
    property string noWalletsText: ""
    property var chips: []
    signal chosen(var walletId)

    spacing: 10
    KivoText { text: wallets.title; textStyle: KivoTheme.titleSmall }
    KivoText {
        objectName: "noWallets"
        visible: wallets.noWalletsText !== "" && wallets.chips.length === 0
        text: wallets.noWalletsText
        textStyle: KivoTheme.bodyMedium
        color: KivoTheme.secondaryText
    }
    WalletChipRow {
        objectName: "walletChips"
        visible: wallets.noWalletsText === "" || wallets.chips.length > 0
        width: parent.width
        chips: wallets.chips
        onChosen: function (walletId) { wallets.chosen(walletId) }
    }
}
