import QtQuick
import Dovra

// A horizontally scrolling row of wallet chips, 8 apart, the chosen one checked. The
// record pages of savings, challenges and debts choose the wallet a leg moves money
// out of with it. `chips`: {id, name, chosen}.
ListView {
    id: row
    property var chips: []
    signal chosen(var walletId)

    orientation: ListView.Horizontal
    spacing: 8
    height: 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: row.chips
    delegate: WalletPickerChip {
        required property var modelData
        objectName: "walletChip_" + modelData.id
        y: 2
        label: modelData.name
        selected: modelData.chosen
        onTapped: row.chosen(modelData.id)
    }
}
