import QtQuick
import Dovra

// The motivational pages' frame: the gradient, the progress bar, the scrolling content
// column (which slides in) and the main button, which fades in after 600 ms.
Item {
    id: frame
    property int step
    property string buttonText
    property var buttonAction: null
    default property alias content: body.data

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
        step: frame.step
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
        }
    }

    OnboardingFadeInButton {
        id: continueButton
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: frame.buttonText
        action: frame.buttonAction
    }
}
