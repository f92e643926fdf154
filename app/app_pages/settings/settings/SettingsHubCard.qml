import QtQuick
import QtQuick.Layouts
import Dovra

// One card of the settings tab: its icon, its title and an optional second line. The
// whole card is the target (a tap, or Space or Enter after Tab), without ripple or
// highlight; a ring shows the keyboard focus.
KivoPressable {
    id: card
    property string icon
    property string title
    property string subtitle
    implicitHeight: row.implicitHeight + 32
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: KivoTheme.secondaryBackground
        border.width: card.activeFocus ? 2 : 1
        border.color: card.activeFocus ? KivoTheme.primary : KivoTheme.alternate
    }
    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 14
        KivoIcon { name: card.icon; size: 24; color: KivoTheme.primary }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            KivoText {
                objectName: card.objectName + "Title"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: card.title
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
            }
            KivoText {
                Layout.fillWidth: true
                visible: card.subtitle.length > 0
                wrapMode: Text.WordWrap
                text: card.subtitle
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.secondaryText
            }
        }
    }
}
