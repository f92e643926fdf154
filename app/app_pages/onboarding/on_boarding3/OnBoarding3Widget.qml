import QtQuick
import Dovra

// The occupation question. Behaviour lives in OnBoarding3WidgetState.
OnboardingQuestionPage {
    objectName: "onBoarding3Page"
    pageState: OnBoarding3WidgetState {}
    questionKey: "5tajwjw7" // Which best describes you?
    buttonKey: "91sn322x" // Continue
}
