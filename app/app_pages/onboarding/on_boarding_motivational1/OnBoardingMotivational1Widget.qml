import QtQuick
import Dovra

// The savings comparison step on the motivational gradient: title, chart, claim and
// Continue, which fades in. Behaviour lives in OnBoardingMotivational1WidgetState.
Item {
    id: page
    objectName: "onBoardingMotivational1Page"
    property RoutePageEntry routePage
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoardingMotivational1WidgetState { id: step }

    OnboardingMotivationalFrame {
        anchors.fill: parent
        step: step.step
        buttonText: page.text("mv2zxlgx") // Continue
        buttonAction: function () { step.submit() }

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.text("xxtd84g5") // Tracking money intentionally helps you save more
            textStyle: KivoTheme.headlineSmall
        }
        SavingsComparisonChart {
            width: parent.width
            height: 360
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.text("vz17oc22") // Dovra users save 2.5x more and cut overspending within 90 days.
            textStyle: KivoTheme.bodyLarge
        }
    }
}
