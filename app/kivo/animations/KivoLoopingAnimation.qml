import QtQuick
import Qt.labs.lottieqt
import Dovra

// A vector animation that plays from its first frame to its last over and over while it
// is shown; with reduced motion it stands on its first frame.
LottieAnimation {
    id: animation
    autoPlay: false
    loops: LottieAnimation.Infinite
    readonly property bool playing: visible && !ReduceMotion.enabled && status === LottieAnimation.Ready
    onPlayingChanged: playing ? play() : gotoAndStop(startFrame)
    Component.onCompleted: if (playing) play()
}
