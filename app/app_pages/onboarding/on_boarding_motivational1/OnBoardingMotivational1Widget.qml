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

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: KivoTheme.primary200 }
            GradientStop { position: 0.5; color: KivoTheme.primaryBackground }
            GradientStop { position: 1; color: KivoTheme.primary200 }
        }
    }

    OnboardingProgressBar {
        id: bar
        step: step.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: continueButton.top; bottomMargin: 12 }
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        OnboardingContentColumn {
            id: body
            x: 20
            width: scroller.width - 40
            topPadding: 24
            spacing: 20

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

    OnboardingMainButton {
        id: continueButton
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: page.text("mv2zxlgx") // Continue
        action: function () { step.submit() }
        opacity: 0
        SequentialAnimation on opacity {
            PauseAnimation { duration: ReduceMotion.enabled ? 0 : 600 }
            NumberAnimation { to: 1; duration: ReduceMotion.enabled ? 0 : 1200; easing.type: Easing.InOutQuad }
        }
    }
}
