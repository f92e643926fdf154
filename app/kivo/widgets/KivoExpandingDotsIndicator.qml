import QtQuick

// A row of bar-shaped dots for a carousel: the dot of the current page widens by
// `expansionFactor` and takes the active colour, following the scroll position as it
// moves. Tapping a dot reports its index.
Row {
    id: root
    property int count: 0
    property real position: 0
    property real dotWidth: 20
    property real dotHeight: 2
    property real radius: 20
    property real expansionFactor: 3.5
    property color activeColor: "black"
    property color inactiveColor: "grey"

    signal dotClicked(int index)

    spacing: 8

    Repeater {
        model: root.count
        delegate: Item {
            id: dot
            required property int index
            // 1 for the page in view, 0 from one page away.
            readonly property real nearness: Math.max(0, 1 - Math.abs(root.position - index))
            objectName: "indicatorDot_" + index
            width: root.dotWidth * (1 + (root.expansionFactor - 1) * nearness)
            height: Math.max(root.dotHeight, 24)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: root.dotHeight
                radius: root.radius
                color: Qt.rgba(root.inactiveColor.r + (root.activeColor.r - root.inactiveColor.r) * dot.nearness,
                               root.inactiveColor.g + (root.activeColor.g - root.inactiveColor.g) * dot.nearness,
                               root.inactiveColor.b + (root.activeColor.b - root.inactiveColor.b) * dot.nearness,
                               root.inactiveColor.a + (root.activeColor.a - root.inactiveColor.a) * dot.nearness)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.dotClicked(dot.index)
            }
        }
    }
}
