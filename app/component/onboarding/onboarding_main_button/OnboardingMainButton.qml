import QtQuick
import Dovra

// The onboarding pages' main button: full width, 50 high, `primary` with white
// semi-bold text, a spinner while its action runs, grey without an action. It is
// reached by Tab and pressed by Space or Enter. The app's toast stands above it.
FFButtonWidget {
    id: button
    objectName: "onboardingContinue"
    activeFocusOnTab: true
    options: FFButtonOptions {
        width: button.width
        height: 50
        borderRadius: 16
        color: KivoTheme.primary
        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
        disabledColor: KivoTheme.lightGrey
        disabledTextColor: KivoTheme.primaryText
    }

    ToastClearance { anchors.fill: parent }
}
