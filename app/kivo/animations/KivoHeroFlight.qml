import QtQuick
import Dovra

// A picture flying between two places, as the same picture goes from a thumbnail to a
// full-screen view and back: its rectangle moves from `from` to `to` over 300 ms. It is
// shown only while it flies.
Image {
    id: flight
    objectName: "heroFlight"
    visible: motion.running
    fillMode: Image.PreserveAspectCrop
    clip: true
    signal landed()
    // Where the last flight set off from.
    property rect startRect

    // Where a picture of this size stands when fitted whole into the bounds, centred.
    function fittedRect(bounds, pictureWidth, pictureHeight) {
        if (pictureWidth <= 0 || pictureHeight <= 0) return bounds
        const scale = Math.min(bounds.width / pictureWidth, bounds.height / pictureHeight)
        const w = pictureWidth * scale, h = pictureHeight * scale
        return Qt.rect(bounds.x + (bounds.width - w) / 2, bounds.y + (bounds.height - h) / 2, w, h)
    }

    function fly(from, to) {
        motion.stop()
        startRect = from
        x = from.x; y = from.y; width = from.width; height = from.height
        toX.to = to.x; toY.to = to.y; toWidth.to = to.width; toHeight.to = to.height
        motion.duration = ReduceMotion.enabled ? 0 : 300
        motion.start()
    }

    ParallelAnimation {
        id: motion
        property int duration: 300
        NumberAnimation { id: toX; target: flight; property: "x"; duration: motion.duration; easing.type: Easing.InOutQuad }
        NumberAnimation { id: toY; target: flight; property: "y"; duration: motion.duration; easing.type: Easing.InOutQuad }
        NumberAnimation { id: toWidth; target: flight; property: "width"; duration: motion.duration; easing.type: Easing.InOutQuad }
        NumberAnimation { id: toHeight; target: flight; property: "height"; duration: motion.duration; easing.type: Easing.InOutQuad }
        onFinished: flight.landed()
    }
}
