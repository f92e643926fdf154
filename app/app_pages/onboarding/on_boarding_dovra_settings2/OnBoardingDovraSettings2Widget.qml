import QtQuick
import Dovra

// The assistant's reply language, asked by the chosen personality; Continue writes the
// assistant's settings. Behaviour lives in OnBoardingDovraSettings2WidgetState.
OnboardingQuestionPage {
    objectName: "onBoardingDovraSettings2Page"
    pageState: OnBoardingDovraSettings2WidgetState { id: replyLanguage }
    continueAction: function () { return replyLanguage.saveTask() }
    robotPersonality: FFAppState.dovraMoodId
    questionKey: "mtoe9msn" // What language would you like me to respond in?
    buttonKey: "bj2oycsy" // Continue
}
