import QtQuick
import Dovra

// The home page's bank promotion card on the page's background, for a single wallet in
// dong; the profile's age and the wallet are the test's.
Rectangle {
    property alias profileCreatedAt: card.profileCreatedAt
    width: 390
    height: 140
    color: KivoTheme.primaryBackground
    BankSyncPromoCard {
        id: card
        x: 16
        y: 16
        width: parent.width - 32
        walletName: "Main"
        currencyCode: "vnd"
        multipleWalletMode: false
    }
}
