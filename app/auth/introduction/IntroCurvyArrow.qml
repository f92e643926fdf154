import QtQuick
import Dovra
import QtQuick.Shapes

// The hand-drawn arrow that points from the receipt slide's text to the receipt.
Shape {
    id: root
    property color color
    property IntroSlidesState slides
    width: 34
    height: 30
    ShapePath {
        strokeColor: root.color
        strokeWidth: 2
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        PathSvg { path: root.slides ? root.slides.curvyArrowPath(root.width, root.height) : "" }
    }
}
