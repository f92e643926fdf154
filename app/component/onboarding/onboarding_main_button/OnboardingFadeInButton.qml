import QtQuick
import Dovra

// The main button of a page whose button arrives after its content: it fades in,
// starting after 600 ms and lasting 1200 ms.
OnboardingMainButton {
    opacity: 0
    SequentialAnimation on opacity {
        PauseAnimation { duration: ReduceMotion.enabled ? 0 : 600 }
        NumberAnimation { to: 1; duration: ReduceMotion.enabled ? 0 : 1200; easing.type: Easing.InOutQuad }
    }
}
