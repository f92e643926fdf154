import QtQuick
import Dovra

// The name step in the question frame; the field takes the focus at once. Behaviour
// lives in OnBoarding1WidgetState.
Item {
    id: page
    objectName: "onBoarding1Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoarding1WidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        backArrow: step.backArrow
        question: page.text("m32udev7") // Welcome! Let's get you set up!
        buttonText: page.text("lnvccrw6") // Continue
        buttonAction: function () { step.submit() }

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.text("w6ws233f") // First, tell me what is your name.
            textStyle: KivoTheme.bodyLarge
        }
        OnboardingTextArea {
            id: nameField
            objectName: "nameField"
            width: parent.width
            hint: page.text("r9m54hcb") // Name
            // A name takes no line break: Return goes on as Continue does.
            singleLine: true
            onSubmitted: step.submit()
            error: step.answer.error
            text: step.answer.text
            onEdited: (value) => step.answer.text = value
            // Once the page stack has placed the page, so the keyboard comes up at once.
            Component.onCompleted: Qt.callLater(() => nameField.area.forceActiveFocus())
        }
    }
}
