import QtQuick
import QtQuick.Layouts
import Dovra

// The home page's row of wallet cards, in the wallet list's order, with the tiles at
// its end (the new-wallet tile first).
ListView {
    id: strip
    objectName: "walletRow"
    required property HomePageWidgetState homeState

    implicitHeight: 95
    orientation: ListView.Horizontal
    spacing: 12
    clip: true
    model: homeState.walletCards
    // A new or newly chosen wallet may sit past the strip's edge: whenever the cards
    // change, bring a card that has just become selected into view (the first selected
    // one on the first showing).
    property var selectedIds: []
    function showNewlySelected() {
        const cards = homeState.walletCards
        const now = []
        let target = -1
        for (let i = 0; i < cards.length; ++i) {
            if (!cards[i].selected) continue
            now.push(cards[i].id)
            if (target < 0 && selectedIds.indexOf(cards[i].id) < 0) target = i
        }
        selectedIds = now
        if (target >= 0 && target < count) positionViewAtIndex(target, ListView.Contain)
    }
    onModelChanged: Qt.callLater(showNewlySelected)
    delegate: WalletCard {
        required property var modelData
        required property int index
        objectName: "walletCard_" + index
        entry: modelData
        onTapped: strip.homeState.tapWalletCard(index)
        onLongPressed: strip.homeState.longPressWalletCard(strip)
        onPencilTapped: strip.homeState.tapWalletPencil(index)
    }
    footer: Row {
        leftPadding: 12
        spacing: 12
        Rectangle {
            objectName: "newWalletCard"
            width: 148; height: 95
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: KivoTheme.primary300
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 4
                KivoIcon { Layout.alignment: Qt.AlignHCenter; name: "add"; size: 24; color: KivoTheme.primary }
                KivoText {
                    text: CatalogueText.get("7vc2gzya", LocalizationsScope.languageCode) // New wallet
                    textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                }
            }
            MouseArea { anchors.fill: parent; onClicked: strip.homeState.openNewWallet() }
        }
        ArchivedWalletsButton { tileHeight: 95 }
    }
}
