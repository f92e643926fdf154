import QtQuick
import Dovra

// The goal question. Behaviour lives in OnBoarding5WidgetState.
OnboardingQuestionPage {
    objectName: "onBoarding5Page"
    pageState: OnBoarding5WidgetState {}
    questionKey: "p6socw8d" // What do you wish to achieve with Dovra?
    buttonKey: "3kimm7tz" // Continue
}
