import QtQuick
import Dovra

// How the user heard of the app. Behaviour lives in OnBoarding2WidgetState.
OnboardingQuestionPage {
    objectName: "onBoarding2Page"
    pageState: OnBoarding2WidgetState {}
    questionKey: "tuk7xrc9" // How did you hear about me?
    buttonKey: "orx3xzvp" // Continue
}
