import QtQuick
import Qt5Compat.GraphicalEffects

// Draws its content with a colour laid over its own shape (not its box): `color` at
// `strength` (0 leaves it as it is, 1 fills its shape with the colour). The software
// renderer draws no effects; there the content stands untinted.
Item {
    id: root
    default property alias content: holder.data
    property color color: "black"
    property real strength: 0
    readonly property bool tinted: strength > 0 && GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "tintedContent"
        anchors.fill: parent
        layer.enabled: root.tinted
        layer.effect: ColorOverlay { color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.strength) }
    }
}
