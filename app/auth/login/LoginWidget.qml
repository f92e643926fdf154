import QtQuick
import Dovra

// The log-in page.
AuthFormPage {
    id: page
    objectName: "loginPage"
    property RoutePageEntry routePage
    readonly property LoginWidgetState pageState: loginState
    function t(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    LoginWidgetState { id: loginState }

    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: page.t("t8fgfq0a") // Log in now
        textStyle: TextStyleHelper.override(KivoTheme.displaySmall, {fontSize: 36, fontWeight: 600})
    }
    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: page.t("4wxb93vw") // Let's continue on your journey by filling out the form be...
        textStyle: KivoTheme.labelMedium
        color: KivoTheme.secondaryText
    }
    AuthTextField {
        objectName: "loginEmail"
        width: parent.width
        labelText: page.t("oliyvtmb") // Email
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onTextChanged: loginState.email = text
    }
    AuthTextField {
        objectName: "loginPassword"
        width: parent.width
        labelText: page.t("b79ix97q") // Password
        secret: true
        revealed: loginState.passwordVisibility
        onRevealToggled: loginState.passwordVisibility = !loginState.passwordVisibility
        onTextChanged: loginState.password = text
        onAccepted: loginButton.tap()
    }
    FFButtonWidget {
        id: loginButton
        objectName: "loginButton"
        width: parent.width
        text: page.t("hwdhln8h") // Log in
        action: function () { return loginState.logIn() }
        options: FFButtonOptions { height: 50; borderRadius: 12 }
    }
    AuthLinkLine {
        objectName: "loginForgotLink"
        anchors.horizontalCenter: parent.horizontalCenter
        leadText: page.t("da4o731v") // Forgot password?
        linkText: page.t("0kp9qtlx") // Reset here
        onActivated: loginState.openForgotPassword()
    }
    SocialSignInButtons {
        width: parent.width
        orText: page.t("3tz27cut") // or
        googleText: page.t("dl2td6fh") // Continue with Google
        appleText: page.t("zda1rjw3") // Continue with Apple
        googleAction: function () { return loginState.continueWithGoogle() }
        appleAction: function () { return loginState.continueWithApple() }
    }
    AuthLinkLine {
        objectName: "loginSignUpLink"
        anchors.horizontalCenter: parent.horizontalCenter
        leadText: page.t("slmd2uv2") // Don't have an account?
        linkText: page.t("fxhz0oq1") // Sign up here
        onActivated: loginState.openCreateAccount()
    }
}
