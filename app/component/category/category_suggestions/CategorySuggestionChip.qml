import QtQuick
import Dovra

// One category suggestion of wallet creation: its icon, title and, where suggestions
// can be removed, a close mark. A tap, Space or Enter selects or unselects it; the
// mark removes the suggestion. A chosen chip starts with a check mark, so the close
// mark is not read as "chosen".
Rectangle {
    id: chip
    property string title
    property string iconUrl
    property bool selected: false
    property bool removable: true
    signal toggled()
    signal removed()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 40
    radius: 20
    color: selected ? KivoTheme.primary50 : KivoTheme.secondaryBackground
    border.width: selected || activeFocus ? 2 : 1
    border.color: selected || activeFocus ? KivoTheme.primary : KivoTheme.alternate
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: selected

    TapHandler { onTapped: chip.toggled() }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            chip.toggled()
            event.accepted = true
        }
    }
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
            visible: chip.removable
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            opacity: 0.6
            KivoIcon { anchors.centerIn: parent; name: "close"; size: 14; color: KivoTheme.secondaryText }
            TapHandler { onTapped: chip.removed() }
        }
    }
}
