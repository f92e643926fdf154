import QtQuick
import Dovra

// The page a password-reset link opens.
AuthPlainPage {
    id: page
    objectName: "updatePasswordPage"
    property RoutePageEntry routePage
    readonly property UpdatePasswordWidgetState pageState: passwordState
    function t(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    title: t("ed4oh7oe") // Update password
    subtitle: t("lqvwme6c") // Please update your password from the field below.
    backAction: function () { passwordState.back() }

    UpdatePasswordWidgetState { id: passwordState }

    AuthTextField {
        objectName: "newPassword"
        width: parent.width
        labelText: page.t("o6e6r8nl") // New password
        secret: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        revealed: passwordState.passwordVisibility
        onRevealToggled: passwordState.passwordVisibility = !passwordState.passwordVisibility
        onTextChanged: passwordState.password = text
    }
    AuthTextField {
        objectName: "confirmNewPassword"
        width: parent.width
        labelText: page.t("g51ufh5d") // Confirm password
        secret: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        revealed: passwordState.confirmPasswordVisibility
        onRevealToggled: passwordState.confirmPasswordVisibility = !passwordState.confirmPasswordVisibility
        onTextChanged: passwordState.confirmPassword = text
    }
    FFButtonWidget {
        objectName: "updatePasswordButton"
        width: parent.width
        text: page.t("dkxdy15e") // Confirm
        action: function () { return passwordState.confirm() }
        options: FFButtonOptions { height: 50; borderRadius: 12 }
    }
}
