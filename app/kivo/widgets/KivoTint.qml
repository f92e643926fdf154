import QtQuick
import Qt5Compat.GraphicalEffects
import Dovra

// Draws its content with a colour laid over its own shape (not its box): `color` at
// `strength` (0 leaves it as it is, 1 fills its shape with the colour). The shader
// overlay draws it where shaders run; the software renderer, which runs none, shows a
// tinted copy of the content painted frame by frame in its place.
Item {
    id: root
    default property alias content: holder.data
    property color color: "black"
    property real strength: 0
    readonly property bool tinted: strength > 0
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Hidden behind the copy once one is ready; the copy is taken of `holder` alone, so
    // this item's opacity is not in it.
    Item {
        anchors.fill: parent
        opacity: root.software && frame.active && frame.hasFrame ? 0 : 1
        Item {
            id: holder
            objectName: "tintedContent"
            anchors.fill: parent
            layer.enabled: root.tinted && !root.software
            layer.effect: ColorOverlay { color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.strength) }
        }
    }
    TintedFrame {
        id: frame
        objectName: "tintedFrame"
        anchors.fill: parent
        source: holder
        color: root.color
        strength: root.strength
        active: root.tinted && root.software
        visible: active && hasFrame
    }
}
