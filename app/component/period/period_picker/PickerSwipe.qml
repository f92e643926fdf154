import QtQuick
import Dovra

// Pages on a horizontal fling over its child: faster than 200 points per second to the
// left shows the next page, to the right the previous one. The child stays in place.
Item {
    id: swipe
    property var page: null  // takes +1 or -1
    default property alias content: holder.data
    readonly property real flingSpeed: 200

    implicitHeight: holder.childrenRect.height
    width: parent ? parent.width : 0

    // Decides from the release velocity only; slower drags do nothing.
    function release(velocity) {
        if (!page) return
        if (velocity < -flingSpeed) page(1)
        else if (velocity > flingSpeed) page(-1)
    }

    Item { id: holder; anchors.fill: parent }
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: if (!active) swipe.release(centroid.velocity.x)
    }
}
