import QtQuick
import Dovra

// The bar at the top of every onboarding page: filled to its step's share, growing up
// to it when the page is shown. `step` is the page's OnboardingStep.
Item {
    id: bar
    objectName: "onboardingProgressBar"
    required property int step
    readonly property real value: OnboardingStepInfo.progressOf(step)
    property real shown: 0

    implicitHeight: 6
    Component.onCompleted: shown = value
    onValueChanged: shown = value
    Behavior on shown { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: KivoTheme.accent4
    }
    Rectangle {
        objectName: "onboardingProgressFill"
        width: parent.width * bar.shown
        height: parent.height
        radius: 12
        color: KivoTheme.primary
    }
}
