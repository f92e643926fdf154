import QtQuick
import QtQuick.Shapes

// A tilted band of light that crosses its box as `progress` goes from 0 (before the
// left edge) to 1 (past the right one), drawn only inside the box with its corners
// rounded by `radius`, so it stays within a rounded card.
Item {
    id: root
    property real progress: 0
    property color color: Qt.rgba(1, 1, 1, 0.5)
    property real bandWidth: 60
    property real tiltDegrees: 30
    property real radius: 0

    // The band is a gradient over the box's own shape: light on the band's middle line,
    // clear from half its width on. The line passes the box's vertical middle at
    // centreX; the gradient runs across the band, tilted with it.
    QtObject {
        id: band
        readonly property real r: Math.max(0, Math.min(root.radius, root.width / 2, root.height / 2))
        readonly property real centreX: -root.bandWidth * 1.5 + root.progress * (root.width + root.bandWidth * 3)
        readonly property real acrossX: root.bandWidth / 2 * Math.cos(root.tiltDegrees * Math.PI / 180)
        readonly property real acrossY: root.bandWidth / 2 * Math.sin(root.tiltDegrees * Math.PI / 180)
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: band.centreX - band.acrossX; y1: root.height / 2 - band.acrossY
                x2: band.centreX + band.acrossX; y2: root.height / 2 + band.acrossY
                GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
                GradientStop { position: 0.5; color: root.color }
                GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            }
            startX: band.r; startY: 0
            PathLine { x: root.width - band.r; y: 0 }
            PathArc { x: root.width; y: band.r; radiusX: band.r; radiusY: band.r }
            PathLine { x: root.width; y: root.height - band.r }
            PathArc { x: root.width - band.r; y: root.height; radiusX: band.r; radiusY: band.r }
            PathLine { x: band.r; y: root.height }
            PathArc { x: 0; y: root.height - band.r; radiusX: band.r; radiusY: band.r }
            PathLine { x: 0; y: band.r }
            PathArc { x: band.r; y: 0; radiusX: band.r; radiusY: band.r }
        }
    }
}
