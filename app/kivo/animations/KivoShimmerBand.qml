import QtQuick

// A tilted band of light that crosses its box as `progress` goes from 0 (before the
// left edge) to 1 (past the right one), clipped to the box.
Item {
    id: root
    property real progress: 0
    property color color: Qt.rgba(1, 1, 1, 0.5)
    property real bandWidth: 60
    property real tiltDegrees: 30

    clip: true

    Rectangle {
        objectName: "shimmerBand"
        width: root.bandWidth
        height: root.height * 2
        y: -root.height / 2
        x: -root.bandWidth * 2 + root.progress * (root.width + root.bandWidth * 3)
        rotation: root.tiltDegrees
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            GradientStop { position: 0.5; color: root.color }
            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
    }
}
