import QtQuick
import Qt5Compat.GraphicalEffects

// Shows its content through a shape: a rectangle with corners rounded by `radius`, or
// a circle. The software renderer draws no effects; there the content is cut to the
// square box instead.
Item {
    id: root
    default property alias content: holder.data
    property real radius: 0
    property bool circle: false
    readonly property bool masked: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: holder
        objectName: "maskedContent"
        anchors.fill: parent
        clip: !root.masked
        layer.enabled: root.masked
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: holder.width
                height: holder.height
                radius: root.circle ? Math.min(width, height) / 2 : root.radius
            }
        }
    }
}
