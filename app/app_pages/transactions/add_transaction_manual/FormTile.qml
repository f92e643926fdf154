import QtQuick
import Dovra

// A tappable field of the transaction forms that opens a picker: its label over the
// chosen value.
Rectangle {
    id: tile
    property string label
    default property alias content: valueRow.data
    signal tapped()

    width: parent ? parent.width : 0
    height: 64
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    KivoText {
        x: 16
        y: 8
        text: tile.label
        textStyle: KivoTheme.labelMedium
    }
    Row {
        id: valueRow
        x: 16
        y: 28
        spacing: 8
        height: 28
    }
    TapHandler { onTapped: tile.tapped() }
}
