import QtQuick
import Dovra

// One suggestion chip of wallet creation: its icon, title and a close mark. A tap on
// the chip selects or unselects it; the mark removes the suggestion. A chosen chip
// starts with a check mark, so the close mark is not read as "chosen".
Rectangle {
    id: chip
    property string title
    property string iconUrl
    property bool selected: false
    signal toggled()
    signal removed()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 40
    radius: 20
    color: selected ? KivoTheme.primary50 : KivoTheme.secondaryBackground
    border.width: selected ? 2 : 1
    border.color: selected ? KivoTheme.primary : KivoTheme.alternate

    TapHandler { onTapped: chip.toggled() }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        KivoIcon {
            objectName: "chipChosen"
            visible: chip.selected
            anchors.verticalCenter: parent.verticalCenter
            name: "check_circle"
            size: 18
            color: KivoTheme.primary
        }
        CategoryIconSmallWidget { anchors.verticalCenter: parent.verticalCenter; iconImageUrl: chip.iconUrl }
        KivoText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            textStyle: KivoTheme.bodyMedium
        }
        Item {
            objectName: "chipRemove"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            opacity: 0.6
            KivoIcon { anchors.centerIn: parent; name: "close"; size: 14; color: KivoTheme.secondaryText }
            TapHandler { onTapped: chip.removed() }
        }
    }
}
