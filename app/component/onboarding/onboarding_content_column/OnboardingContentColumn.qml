import QtQuick
import Dovra

// An onboarding page's content column: it slides down from 10 above its place while
// fading in, over 800 ms, when the page is shown.
Column {
    id: column
    opacity: 0
    transform: Translate { id: slide; y: -10 }
    Component.onCompleted: pageLoad.start()

    ParallelAnimation {
        id: pageLoad
        NumberAnimation {
            target: column; property: "opacity"; to: 1
            duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: slide; property: "y"; to: 0
            duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad
        }
    }
}
