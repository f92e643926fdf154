import QtQuick
import Dovra

// The head of an assistant dialog: the assistant's figure beside a speech bubble (at
// most 140 wide) that flips in as it fades in. A personality id of 0 shows the chosen
// personality with its entrance.
Row {
    id: header
    property int personalityId: 0
    property string message
    spacing: 8

    Loader {
        anchors.bottom: parent.bottom
        sourceComponent: header.personalityId > 0 ? fixedFigure : chosenFigure
        Component { id: fixedFigure; DovraPersonalityAnimation { personalityId: header.personalityId } }
        Component { id: chosenFigure; DovraPersonalityWidget {} }
    }
    Rectangle {
        id: bubble
        objectName: "assistantSpeechBubble"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(140, bubbleText.implicitWidth + 24)
        height: bubbleText.implicitHeight + 20
        radius: 16
        color: KivoTheme.primaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        opacity: 0
        transform: Rotation { id: flip; origin.x: bubble.width / 2; origin.y: bubble.height / 2; axis { x: 1; y: 0; z: 0 } angle: 90 }
        ParallelAnimation {
            running: true
            NumberAnimation { target: bubble; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
            NumberAnimation { target: flip; property: "angle"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InQuad }
        }
        KivoText {
            id: bubbleText
            objectName: "assistantSpeechText"
            x: 12; y: 10
            width: Math.min(implicitWidth, 140 - 24)
            wrapMode: Text.Wrap
            text: header.message
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
        }
    }
}
