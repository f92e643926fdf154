import QtQuick
import Dovra

// The other ways to add entries: the assistant's figure with its bubble, and Continue.
// Behaviour lives in OnBoardingAddOptionWidgetState.
Item {
    id: page
    objectName: "onBoardingAddOptionPage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property var texts: step.texts(LocalizationsScope.languageCode)

    OnBoardingAddOptionWidgetState {
        id: step
        parameters: page.parameters
    }
    Component.onCompleted: Qt.callLater(step.start)

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        robot: false
        title: page.texts.title
        buttonText: page.texts["continue"]
        buttonAction: function () { return step.submit() }

        Item { width: 1; height: 40 }
        Row {
            x: 40 - 20
            spacing: 8
            DovraPersonalityHugeWidget { id: avatar }
            Column {
                anchors.verticalCenter: avatar.verticalCenter
                OnboardingSpeechBubble {
                    objectName: "waysToAddBubble"
                    maxSize: 150
                    delay: 600
                    text: page.texts.bubble
                }
                Item { width: 1; height: 150 }
            }
        }
    }
}
