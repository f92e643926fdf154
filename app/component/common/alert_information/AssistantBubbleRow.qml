import QtQuick
import QtQuick.Layouts
import Dovra

// The assistant's badge beside a speech bubble, as the alert cards show it; with
// `sharpCorner` the bubble's corner nearest the badge is the sharper one.
RowLayout {
    id: row
    property string text
    property bool sharpCorner: false
    spacing: 8
    Rectangle {
        Layout.alignment: Qt.AlignBottom
        width: 50; height: 50; radius: 25
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: KivoTheme.primary200 }
            GradientStop { position: 0.6; color: KivoTheme.primary50 }
            GradientStop { position: 1; color: KivoTheme.secondaryBackground }
        }
        KivoIcon { anchors.centerIn: parent; name: "smart_toy"; size: 30; color: KivoTheme.primary }
    }
    Rectangle {
        id: bubble
        Layout.fillWidth: true
        implicitHeight: bubbleText.implicitHeight + 16
        radius: 16
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1
        // The bottom-left corner rounded 4: a patch with that corner whose inner edges
        // hide under the bubble's fill.
        Rectangle {
            visible: row.sharpCorner
            width: 20; height: 20
            anchors { left: parent.left; bottom: parent.bottom }
            radius: 4
            color: bubble.color
            border.color: bubble.border.color
            border.width: 1
            Rectangle {
                anchors { right: parent.right; top: parent.top }
                width: parent.width - 1; height: parent.height - 1
                color: bubble.color
            }
        }
        KivoText {
            id: bubbleText
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            wrapMode: Text.Wrap
            text: row.text
            textStyle: KivoTheme.bodySmall
        }
    }
}
