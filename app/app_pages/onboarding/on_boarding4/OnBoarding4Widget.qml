import QtQuick
import Dovra

// The main money problem. Behaviour lives in OnBoarding4WidgetState.
OnboardingQuestionPage {
    objectName: "onBoarding4Page"
    pageState: OnBoarding4WidgetState {}
    questionKey: "ip44yelc" // What is your biggest financial management problem now?
    buttonKey: "15ebekbr" // Continue
}
