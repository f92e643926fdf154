import QtQuick
import Dovra

// The page of a question step: the progress bar, the back arrow where the page has one,
// a title where it has one, the robot with its speech bubble flipping in (unless the
// step has none), the answer area sliding into place, and
// the main button at the bottom under the content (disabled look without an action).
// The page's answer controls are the frame's children.
Item {
    id: frame
    required property int step
    property bool backArrow: false
    // A headline over the robot, where the step has one.
    property string title
    property string question
    // The robot with its bubble, or (false) the title and the step's own content only.
    property bool robot: true
    // The robot's figure: the plain robot, or a chosen personality's.
    property int robotPersonality: 0
    property string buttonText
    property string buttonObjectName: "onboardingContinue"
    property var buttonAction: null
    // False where the step has no way on yet.
    property bool buttonShown: true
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
        // The content scrolls above the button, never under it.
        anchors {
            left: parent.left; right: parent.right; top: bar.bottom
            bottom: frame.buttonShown ? mainButton.top : parent.bottom
            bottomMargin: frame.buttonShown ? 8 : 0
        }
        contentHeight: body.implicitHeight + 30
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

            KivoText {
                objectName: "onboardingTitle"
                visible: frame.title.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.title
                textStyle: KivoTheme.headlineSmall
            }

            Item {
                visible: frame.robot
                width: parent.width
                height: 140
                DovraPersonalityAnimation {
                    id: robot
                    width: 90
                    height: 90
                    fit: true
                    personalityId: frame.robotPersonality
                    anchors.verticalCenter: parent.verticalCenter
                }
                OnboardingSpeechBubble {
                    objectName: "onboardingQuestion"
                    anchors { left: robot.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    text: frame.question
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
        const visibleBottom = scroller.contentY + scroller.height - 16
        if (top + item.height > visibleBottom)
            scroller.contentY = Math.min(top + item.height - scroller.height + 16, Math.max(0, scroller.contentHeight - scroller.height))
        else if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 16)
    }
    Connections {
        target: frame.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(frame.revealFocused) }
    }

    OnboardingMainButton {
        id: mainButton
        objectName: frame.buttonObjectName
        visible: frame.buttonShown
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: frame.buttonText
        action: frame.buttonAction
    }
}
