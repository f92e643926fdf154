import QtQuick
import Dovra

// A dashed rule across the full width: dashes 2.5 long every 5 points.
Item {
    id: root
    property color color
    property IntroSlidesState slides
    width: parent ? parent.width : 0
    height: 1

    Repeater {
        model: root.slides ? root.slides.dashStarts(root.width) : []
        delegate: Rectangle {
            required property real modelData
            x: modelData
            width: 2.5
            height: 1
            color: root.color
        }
    }
}
