import QtQuick
import Dovra

// The sign-up page.
AuthFormPage {
    id: page
    objectName: "createAccountPage"
    property RoutePageEntry routePage
    readonly property CreateAccountWidgetState pageState: signUpState
    function t(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    CreateAccountWidgetState { id: signUpState }

    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: page.t("93xkestw") // Get Started
        textStyle: TextStyleHelper.override(KivoTheme.displaySmall, {fontSize: 36, fontWeight: 600})
    }
    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: page.t("1s097w4d") // Let's get started by filling out the form below.
        textStyle: KivoTheme.labelMedium
        color: KivoTheme.secondaryText
    }
    // Return goes on to the next field, and in the last one signs up as the button does.
    AuthTextField {
        objectName: "signUpEmail"
        width: parent.width
        labelText: page.t("v77ytz2l") // Email
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onTextChanged: signUpState.email = text
        onAccepted: passwordField.field.forceActiveFocus()
    }
    AuthTextField {
        id: passwordField
        objectName: "signUpPassword"
        width: parent.width
        labelText: page.t("u69uzoqk") // Password
        secret: true
        revealed: signUpState.passwordVisibility
        onRevealToggled: signUpState.passwordVisibility = !signUpState.passwordVisibility
        onTextChanged: signUpState.password = text
        onAccepted: confirmField.field.forceActiveFocus()
    }
    AuthTextField {
        id: confirmField
        objectName: "signUpConfirmPassword"
        width: parent.width
        labelText: page.t("9zkrd4mr") // Confirm password
        secret: true
        revealed: signUpState.confirmPasswordVisibility
        onRevealToggled: signUpState.confirmPasswordVisibility = !signUpState.confirmPasswordVisibility
        onTextChanged: signUpState.confirmPassword = text
        onAccepted: createButton.tap()
    }
    FFButtonWidget {
        id: createButton
        objectName: "createAccountButton"
        width: parent.width
        text: page.t("ds0svxqd") // Create account
        action: function () { return signUpState.createAccount() }
        options: FFButtonOptions { height: 50; borderRadius: 12 }
    }
    SocialSignInButtons {
        width: parent.width
        orText: page.t("45v7rgma") // or
        googleText: page.t("u8zql7nc") // Continue with Google
        appleText: page.t("vr1yk2yj") // Continue with Apple
        googleAction: function () { return signUpState.continueWithGoogle() }
        appleAction: function () { return signUpState.continueWithApple() }
    }
    AuthLinkLine {
        objectName: "signUpLoginLink"
        anchors.horizontalCenter: parent.horizontalCenter
        leadText: page.t("g1j06heg") // Already got an account?
        linkText: page.t("lw72d6pq") // Log in here
        onActivated: signUpState.openLogin()
    }
}
