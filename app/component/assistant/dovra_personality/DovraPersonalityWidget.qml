import QtQuick
import Dovra

// The assistant as an animated figure of the chosen personality; it fades in and
// settles from a larger size when first shown.
Row {
    id: avatar
    objectName: "dovraPersonality"
    readonly property int personalityId: FFAppState.dovraMoodId

    DovraPersonalityAnimation {
        id: figure
        personalityId: avatar.personalityId
        opacity: 0
        scale: 1.5
        transformOrigin: Item.Bottom

        SequentialAnimation {
            running: true
            PauseAnimation { duration: ReduceMotion.enabled ? 0 : 200 }
            ParallelAnimation {
                NumberAnimation { target: figure; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
                NumberAnimation { target: figure; property: "scale"; to: 1; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
            }
        }
    }
}
