import QtQuick
import Dovra

// The page of a question step: the progress bar, the back arrow where the page has one,
// the robot with its speech bubble flipping in, the answer area sliding into place, and
// the main button over the content at the bottom (disabled look without an action).
// The page's answer controls are the frame's children.
Item {
    id: frame
    required property int step
    property bool backArrow: false
    property string question
    property string buttonText
    property string buttonObjectName: "onboardingContinue"
    property var buttonAction: null
    default property alias content: answers.data

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside a control hides the keyboard.
        TapHandler { onTapped: frame.forceActiveFocus() }
    }

    OnboardingProgressBar {
        id: bar
        step: frame.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        // The content ends clear of the button over it.
        contentHeight: body.implicitHeight + 60 + 30
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        OnboardingContentColumn {
            id: body
            x: 20
            width: scroller.width - 40
            topPadding: 8
            spacing: 16

            KivoBackButton {
                visible: frame.backArrow
                iconSize: 24
                activeFocusOnTab: false
            }

            Item {
                width: parent.width
                height: 140
                DovraPersonalityAnimation {
                    id: robot
                    width: 90
                    height: 90
                    fit: true
                    personalityId: 0
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    id: bubble
                    objectName: "onboardingQuestion"
                    readonly property string text: frame.question
                    anchors { left: robot.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: Math.min(140, questionText.implicitWidth + 24)
                    height: Math.min(140, questionText.implicitHeight + 24)
                    color: KivoTheme.secondaryBackground
                    border.color: KivoTheme.alternate
                    border.width: 1
                    radius: 16
                    opacity: 0
                    transform: Rotation {
                        id: flip
                        origin.x: bubble.width / 2
                        origin.y: bubble.height / 2
                        axis { x: 1; y: 0; z: 0 }
                        angle: 90
                    }
                    // The corner next to the robot is rounded 4: a patch with that corner,
                    // its own top and right edges hidden under the bubble's fill.
                    Rectangle {
                        width: 24
                        height: 24
                        anchors { left: parent.left; bottom: parent.bottom }
                        color: bubble.color
                        border.color: bubble.border.color
                        border.width: 1
                        radius: 4
                        Rectangle {
                            anchors { right: parent.right; top: parent.top }
                            width: parent.width - 1
                            height: parent.height - 1
                            color: bubble.color
                        }
                    }
                    KivoText {
                        id: questionText
                        x: 12
                        y: 12
                        width: Math.min(implicitWidth, 140 - 24)
                        wrapMode: Text.WordWrap
                        text: frame.question
                        textStyle: KivoTheme.bodyMedium
                    }
                    SequentialAnimation {
                        running: true
                        PauseAnimation { duration: ReduceMotion.enabled ? 0 : 300 }
                        ParallelAnimation {
                            NumberAnimation { target: bubble; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
                            NumberAnimation { target: flip; property: "angle"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
                        }
                    }
                }
            }

            Column {
                id: answers
                width: parent.width
                spacing: 12
            }
        }
    }

    // The focused control (a card reached by Tab, the "Other" field once shown) is
    // scrolled into view above the button.
    function isInContent(item) {
        for (let i = item; i; i = i.parent) if (i === body) return true
        return false
    }
    function revealFocused() {
        const item = frame.Window.activeFocusItem
        if (!item || !isInContent(item)) return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const visibleBottom = scroller.contentY + scroller.height - 90
        if (top + item.height > visibleBottom)
            scroller.contentY = Math.min(top + item.height - scroller.height + 90, Math.max(0, scroller.contentHeight - scroller.height))
        else if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 16)
    }
    Connections {
        target: frame.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(frame.revealFocused) }
    }

    OnboardingMainButton {
        objectName: frame.buttonObjectName
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: frame.buttonText
        action: frame.buttonAction
    }
}
