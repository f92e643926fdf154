import QtQuick
import QtQuick.Layouts
import Dovra

// Beside an amount field: the entry currency's code and a down-arrow in a rounded,
// bordered box 48 high. A tap calls tapped().
Rectangle {
    id: chip
    objectName: "currencyChip"
    property string code
    signal tapped()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 48
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        KivoText {
            objectName: "currencyChipCode"
            text: chip.code
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
        }
        KivoIcon { name: "keyboard_arrow_down"; size: 18; color: KivoTheme.secondaryText }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
}
