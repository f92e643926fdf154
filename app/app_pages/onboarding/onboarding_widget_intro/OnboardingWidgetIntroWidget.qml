import QtQuick
import Dovra

// The home-screen widget's introduction: the promotion body, scrolling, then "Add to
// Home Screen" (which fades in) and "Maybe later". Behaviour lives in
// OnboardingWidgetIntroWidgetState.
Item {
    id: page
    objectName: "onboardingWidgetIntroPage"
    property RoutePageEntry routePage
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property var texts: step.texts(LocalizationsScope.languageCode)

    OnboardingWidgetIntroWidgetState { id: step }

    OnboardingProgressBar {
        id: bar
        step: step.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: addButton.top; bottomMargin: 8 }
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        OnboardingContentColumn {
            id: body
            x: 20
            width: scroller.width - 40
            WidgetPromoBody { width: parent.width; compact: false }
            Item { width: 1; height: 90 }
        }
    }

    OnboardingFadeInButton {
        id: addButton
        objectName: "widgetIntroAdd"
        anchors { left: parent.left; right: parent.right; bottom: laterButton.top; leftMargin: 20; rightMargin: 20; bottomMargin: 4 }
        text: page.texts.add
        action: function () { return step.addToHomeScreen(page.Window.window) }
    }
    FFButtonWidget {
        id: laterButton
        objectName: "widgetIntroLater"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; bottomMargin: 8 }
        text: page.texts.later
        action: function () { step.maybeLater() }
        options.color: "transparent"
        options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
    }
}
