import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// One switch row of a settings dialog: icon, title, hint and the switch. `toggled`
// reports the user's change; the switch always shows the caller's `checked`, so a change
// the caller refuses (a check not passed) springs back.
RowLayout {
    id: row
    property string icon
    property string title
    property string hint
    property bool checked
    property string switchName
    // The switch holds the keyboard (reached by Tab; Space toggles it).
    readonly property bool switchFocused: toggle.activeFocus
    signal toggled(bool on)
    width: parent ? parent.width : 0
    spacing: 12

    Rectangle {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignTop
        radius: 12
        color: KivoTheme.primary50
        KivoIcon { anchors.centerIn: parent; name: row.icon; size: 22; color: KivoTheme.primary }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        KivoText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: row.title; textStyle: KivoTheme.titleSmall }
        KivoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: row.hint
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
    }
    KivoSwitch {
        id: toggle
        objectName: row.switchName
        checked: row.checked
        onToggled: {
            row.toggled(checked)
            checked = Qt.binding(() => row.checked)
        }
    }
}
