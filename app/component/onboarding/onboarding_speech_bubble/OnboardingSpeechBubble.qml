import QtQuick
import Dovra

// The robot's speech bubble, at most `maxSize` (140) wide and high, its corner next to
// the robot rounded less; it flips into view and fades in after `delay` when first shown.
// A longer text scrolls inside it. With `flipsIn` false it stands as it is and its page
// brings it in.
Rectangle {
    id: bubble
    property string text
    property int delay: 300
    property real maxSize: 140
    property bool flipsIn: true
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property real textOpacity: 1
    width: Math.min(maxSize, questionText.implicitWidth + 24)
    height: Math.min(maxSize, questionText.implicitHeight + 24)
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1
    radius: 16
    opacity: flipsIn ? 0 : 1
    transform: Rotation {
        id: flip
        origin.x: bubble.width / 2
        origin.y: bubble.height / 2
        axis { x: 1; y: 0; z: 0 }
        angle: bubble.flipsIn ? 90 : 0
    }
    // The corner next to the robot is rounded 4: a patch with that corner, its own top
    // and right edges hidden under the bubble's fill.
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
    Flickable {
        x: 12
        y: 12
        width: bubble.width - 24
        height: bubble.height - 24
        contentHeight: questionText.implicitHeight
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        KivoText {
            id: questionText
            width: Math.min(implicitWidth, bubble.maxSize - 24)
            wrapMode: Text.WordWrap
            text: bubble.text
            textStyle: bubble.textStyle
            opacity: bubble.textOpacity
        }
    }
    SequentialAnimation {
        running: bubble.flipsIn
        PauseAnimation { duration: ReduceMotion.enabled ? 0 : bubble.delay }
        ParallelAnimation {
            NumberAnimation { target: bubble; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
            NumberAnimation { target: flip; property: "angle"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
        }
    }
}
