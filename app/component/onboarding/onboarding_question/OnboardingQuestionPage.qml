import QtQuick
import Dovra

// A question step's page: its state's answer cards in the question frame. The page
// names its state, its question and its button text; Continue runs `continueAction`,
// the state's submit unless the page says otherwise.
Item {
    id: page
    property RoutePageEntry routePage
    property var parameters: ({})
    required property OnboardingQuestionState pageState
    required property string questionKey
    required property string buttonKey
    property var continueAction: function () { page.pageState.submit() }
    // The asker: the plain robot, or the personality chosen for the assistant.
    property int robotPersonality: 0
    readonly property bool blocksBack: pageState.blocksBack
    readonly property string lang: LocalizationsScope.languageCode

    Binding { target: page.pageState; property: "parameters"; value: page.parameters }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: page.pageState.step
        backArrow: page.pageState.backArrow
        robotPersonality: page.robotPersonality
        question: CatalogueText.get(page.questionKey, page.lang)
        buttonText: CatalogueText.get(page.buttonKey, page.lang)
        buttonAction: page.pageState.choices.canContinue ? page.continueAction : null

        OnboardingChoiceCards {
            width: parent.width
            choices: page.pageState.choices
        }
    }
}
