import QtQuick
import Qt5Compat.GraphicalEffects

// The drop shadow of a rounded card, `target`, declared just before it as its sibling
// as KivoShadow is. Drawn from the card's shape by one fixed shader, so a wide blur
// costs no more than a narrow one: KivoShadow's blur builds and compiles a shader sized
// to its radius, which for a wide blur holds the page's first frame for seconds.
// The software renderer draws no effects; there the card stands without a shadow.
RectangularGlow {
    property Item target
    property real offsetX: 0
    property real offsetY: 0
    // The designer's blur radius: how far past the card's edge the shadow fades out.
    property real blur: 0
    property real targetRadius: 0

    x: (target ? target.x : 0) + offsetX
    y: (target ? target.y : 0) + offsetY
    width: target ? target.width : 0
    height: target ? target.height : 0
    glowRadius: blur
    cornerRadius: targetRadius + blur
    visible: target !== null && target.visible && GraphicsInfo.api !== GraphicsInfo.Software
}
