import QtQuick
import Dovra

// How the tutorial's controls enter: hidden (keeping their space) for `holdMs`, then
// from twice their size down to their own while fading in.
SequentialAnimation {
    id: entrance
    property Item target
    property int holdMs: 300
    readonly property int growMs: ReduceMotion.enabled ? 0 : 1200

    ScriptAction { script: { entrance.target.opacity = 0; entrance.target.scale = 2 } }
    PauseAnimation { duration: ReduceMotion.enabled ? 0 : entrance.holdMs }
    ParallelAnimation {
        NumberAnimation { target: entrance.target; property: "scale"; to: 1; duration: entrance.growMs; easing.type: Easing.InOutQuad }
        NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.growMs; easing.type: Easing.InOutQuad }
    }
}
