import QtQuick
import QtQuick.Shapes
import Dovra

// A ring filled clockwise from the top to `ratio` (0 to 1) over a light track, with
// whatever the caller puts in its centre.
Item {
    id: ring
    property real ratio: 0
    property color color: KivoTheme.primary
    property color trackColor: KivoTheme.lightGrey
    property real thickness: 12
    default property alias content: centre.data

    implicitWidth: 140
    implicitHeight: 140

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.trackColor
            strokeWidth: ring.thickness
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2; radiusY: radiusX
                startAngle: -90; sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.thickness
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2; radiusY: radiusX
                startAngle: -90; sweepAngle: 360 * Math.max(0, Math.min(1, ring.ratio))
            }
        }
    }
    Item { id: centre; anchors.fill: parent }
}
