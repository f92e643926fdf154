import QtQuick
import Dovra

// Asks for the password-reset e-mail.
AuthPlainPage {
    id: page
    objectName: "forgotPasswordPage"
    property RoutePageEntry routePage
    readonly property ForgotPasswordWidgetState pageState: resetState
    function t(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    title: t("eyah3slj") // Forgot password
    subtitle: t("90i2j4v6") // We will send you an email with a link to reset your passw...
    backAction: function () { resetState.back() }

    ForgotPasswordWidgetState { id: resetState }

    AuthTextField {
        objectName: "resetEmail"
        width: parent.width
        labelText: page.t("ls3vlwd0") // Your email address...
        hintText: page.t("fdaett92") // Enter your email...
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onTextChanged: resetState.email = text
    }
    FFButtonWidget {
        objectName: "sendLinkButton"
        width: parent.width
        text: page.t("4gex4c13") // Send link
        action: function () { return resetState.sendLink() }
        options: FFButtonOptions { height: 50; borderRadius: 12 }
    }
}
