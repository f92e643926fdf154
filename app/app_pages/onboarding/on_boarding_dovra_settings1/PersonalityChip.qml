import QtQuick
import Dovra

// One preset personality to choose: its figure standing still in a circle, and its name
// under it. A tap, Space or Enter picks it; the chosen one is tinted.
Item {
    id: chip
    objectName: "personalityChip_" + personalityId
    property int personalityId
    property string name
    property bool chosen: false
    signal picked()
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: name
    Accessible.checked: chosen

    Column {
        id: column
        width: parent.width
        spacing: 6
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76
            radius: 38
            color: chip.chosen ? KivoTheme.primary100 : KivoTheme.secondaryBackground
            border.width: chip.activeFocus ? 2 : 1
            border.color: chip.chosen || chip.activeFocus ? KivoTheme.primary300 : KivoTheme.alternate
            clip: true
            DovraPersonalityAnimation {
                anchors.centerIn: parent
                width: 64
                height: 64
                fit: true
                playing: false
                personalityId: chip.personalityId
            }
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: chip.name
            textStyle: TextStyleHelper.override(KivoTheme.labelMedium,
                                                {color: chip.chosen ? KivoTheme.primaryText : KivoTheme.secondaryText})
        }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.picked() }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            chip.picked()
            event.accepted = true
        }
    }
}
