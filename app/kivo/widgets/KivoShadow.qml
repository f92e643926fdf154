import QtQuick
import Qt5Compat.GraphicalEffects

// The drop shadow of one item, `target`, declared just before it as its sibling so
// that the target is drawn over its own shadow (not in a layout, which would place it
// elsewhere): colour, offset and blur as the design gives them.
// The software renderer draws no effects; there the target stands without a shadow.
DropShadow {
    id: shadow
    property Item target
    property real offsetX: 0
    property real offsetY: 0
    // The designer's blur radius; the Gaussian's deviation is 0.58 of it plus 0.5.
    property real blur: 0

    readonly property real deviation: blur > 0 ? blur * 0.57735 + 0.5 : 0

    source: target
    x: target ? target.x : 0
    y: target ? target.y : 0
    width: target ? target.width : 0
    height: target ? target.height : 0
    horizontalOffset: offsetX
    verticalOffset: offsetY
    radius: Math.ceil(deviation * 3.3333 - 1 > 0 ? deviation * 3.3333 - 1 : 0)
    samples: 2 * radius + 1
    transparentBorder: true
    visible: target !== null && target.visible && GraphicsInfo.api !== GraphicsInfo.Software
}
