import QtQuick
import Dovra

// A chat bubble's background: rounded by 12 but for one square corner at the bottom
// (the speaker's side), over a soft drop shadow.
Item {
    id: root
    property color color
    property bool squareBottomRight: true

    Rectangle {
        x: 0; y: 2
        width: root.width; height: root.height
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.08)
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.color
    }
    Rectangle {
        width: 12; height: 12
        anchors.bottom: parent.bottom
        x: root.squareBottomRight ? root.width - width : 0
        color: root.color
    }
}
