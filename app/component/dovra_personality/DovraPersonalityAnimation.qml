import QtQuick
import Qt.labs.lottieqt
import Dovra

// One personality's animation, playing, scaled to cover its box.
Item {
    id: box
    property int personalityId: 4
    property bool large: false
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
        scale: Math.max(box.width / 200, box.height / 240)
        source: DovraPersonalityAvatar.sourceFor(box.personalityId)
        loops: LottieAnimation.Infinite
        autoPlay: true
    }
}
