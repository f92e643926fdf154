import QtQuick
import Qt.labs.lottieqt
import Dovra

// One personality's animation, scaled to cover its box (or, with `fit`, to fit in it);
// it plays while `playing` and otherwise stands still.
Item {
    id: box
    property int personalityId: 4
    property bool large: false
    property bool fit: false
    property bool playing: true
    property url source: DovraPersonalityAvatar.sourceFor(personalityId)
    readonly property size boxSize: DovraPersonalityAvatar.sizeFor(personalityId, large)
    implicitWidth: boxSize.width
    implicitHeight: boxSize.height
    clip: true

    LottieAnimation {
        id: animation
        objectName: "personalityAnimation"
        // The files are drawn on a 200 x 240 canvas.
        width: 200
        height: 240
        anchors.centerIn: parent
        scale: box.fit ? Math.min(box.width / 200, box.height / 240) : Math.max(box.width / 200, box.height / 240)
        source: box.source
        loops: LottieAnimation.Infinite
        autoPlay: box.playing
    }
    onPlayingChanged: playing ? animation.start() : animation.stop()
}
