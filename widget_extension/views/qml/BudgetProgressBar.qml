import QtQuick

// The track across the whole width and, from the leading edge, the fill of the ratio.
Rectangle {
    property real fraction: 0
    property color fillColor
    radius: height / 2
    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, parent.fraction))
        height: parent.height
        radius: height / 2
        color: parent.fillColor
        visible: width > 0
    }
}
