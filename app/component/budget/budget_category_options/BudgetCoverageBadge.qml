import QtQuick
import Dovra

// How many of the selected wallets have an option's category, as "2/3": tinted in the
// primary colour when every wallet has it, neutral otherwise. `option` is the
// picker's tile data: walletsCovered, selectedCount and coversEveryWallet.
Rectangle {
    id: badge
    objectName: "coverageBadge"
    property var option: ({})
    readonly property bool full: option.coversEveryWallet === true

    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: full ? KivoTheme.primary100 : KivoTheme.alternate
    KivoText {
        id: label
        objectName: "coverageBadgeText"
        anchors.centerIn: parent
        text: (badge.option.walletsCovered || 0) + "/" + (badge.option.selectedCount || 0)
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: badge.full ? KivoTheme.primary700 : KivoTheme.secondaryText
    }
}
