import QtQuick
import QtQuick.Layouts
import Dovra

// One chip of the wallet picker row: 44 high, at most 220 wide, one line of label cut
// with an ellipsis; a selected chip is tinted and starts with a check in a disc.
Item {
    id: chip
    property string label
    property bool selected: false
    signal tapped()

    implicitHeight: 44
    implicitWidth: Math.min(220, content.implicitWidth + 32)
    width: implicitWidth
    height: 44

    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.05); offsetY: 1; blur: 4 }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: chip.selected ? KivoTheme.primary50 : KivoTheme.secondaryBackground
        border.width: 1
        border.color: chip.selected ? KivoTheme.primary : KivoTheme.alternate
    }
    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        Rectangle {
            visible: chip.selected
            width: 18; height: 18; radius: 9
            color: KivoTheme.primary
            KivoIcon { anchors.centerIn: parent; name: "check"; size: 13; color: "white" }
        }
        KivoText {
            Layout.fillWidth: true
            Layout.maximumWidth: 220 - 32 - (chip.selected ? 26 : 0)
            elide: Text.ElideRight
            maximumLineCount: 1
            text: chip.label
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: chip.selected ? 600 : 500})
        }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
}
