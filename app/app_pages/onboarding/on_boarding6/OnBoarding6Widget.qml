import QtQuick
import Dovra

// What to cut back on; Continue writes every answer of the questions. Behaviour lives
// in OnBoarding6WidgetState.
OnboardingQuestionPage {
    objectName: "onBoarding6Page"
    pageState: OnBoarding6WidgetState { id: cutBack }
    continueAction: function () { return cutBack.saveTask() }
    questionKey: "ixin1enk" // If you had to cut back on one thing, what would it be?
    buttonKey: "tsjjhyge" // Continue
}
