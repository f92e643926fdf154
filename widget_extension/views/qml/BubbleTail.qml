import QtQuick
import QtQuick.Shapes

// A triangle pointing down: the top edge, then the middle of the bottom edge.
Shape {
    id: tail
    property color fillColor
    ShapePath {
        strokeWidth: -1
        fillColor: tail.fillColor
        startX: 0; startY: 0
        PathLine { x: tail.width; y: 0 }
        PathLine { x: tail.width / 2; y: tail.height }
        PathLine { x: 0; y: 0 }
    }
}
