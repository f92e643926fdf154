import QtQuick
import Dovra

// A chat bubble around its content, rounded but for the corner towards its speaker.
Item {
    id: bubble
    default property alias content: inner.data
    property int squareCorner: Qt.BottomRightCorner
    property color color: KivoTheme.primary
    property real maxWidth: 240
    property real padding: 12
    readonly property real radius: 16

    implicitWidth: Math.min(inner.childrenRect.width, maxWidth - 2 * padding) + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: bubble.radius
        color: bubble.color
    }
    Rectangle {
        width: bubble.radius
        height: bubble.radius
        color: bubble.color
        x: bubble.squareCorner === Qt.BottomLeftCorner ? 0 : bubble.width - width
        y: bubble.height - height
    }
    Item {
        id: inner
        x: bubble.padding
        y: bubble.padding
        width: bubble.maxWidth - 2 * bubble.padding
        height: childrenRect.height
    }
}
