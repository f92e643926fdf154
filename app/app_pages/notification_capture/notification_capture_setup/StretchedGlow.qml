import QtQuick
import QtQuick.Shapes
import Dovra

// The soft radial glow behind the previews: a round gradient from the primary tone into
// the page, stretched to the box's proportions; nothing for an empty box.
Item {
    id: glow
    readonly property real side: Math.min(width, height)
    visible: side > 0

    Shape {
        width: glow.side
        height: glow.side
        anchors.centerIn: parent
        transform: Scale {
            origin.x: glow.side / 2
            origin.y: glow.side / 2
            xScale: glow.side > 0 ? glow.width / glow.side : 1
            yScale: glow.side > 0 ? glow.height / glow.side : 1
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.side / 2; centerY: glow.side / 2; centerRadius: glow.side / 2
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: KivoTheme.primary200 }
                GradientStop { position: 0.55; color: KivoTheme.primary100 }
                GradientStop { position: 1; color: KivoTheme.primaryBackground }
            }
            startX: 0; startY: 0
            PathLine { x: glow.side; y: 0 }
            PathLine { x: glow.side; y: glow.side }
            PathLine { x: 0; y: glow.side }
            PathLine { x: 0; y: 0 }
        }
    }
}
