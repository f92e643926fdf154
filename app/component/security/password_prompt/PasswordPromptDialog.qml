import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Dovra

// The login password prompt: title, the reason, PAM's texts of a refused try, the hidden
// field, Cancel and Unlock. Enter unlocks, Escape or a tap beside the card cancels.
// Behaviour lives in PasswordPromptState.
SettingsDialogCard {
    id: view
    objectName: "passwordPrompt"
    required property PasswordPromptState viewState
    spacing: 12
    function submit() {
        const typed = field.text
        field.clear()
        view.viewState.submit(typed)
    }
    // The dialog host gives the view the keyboard: the field takes it.
    onActiveFocusChanged: if (activeFocus) field.forceActiveFocus()

    KivoText { width: parent.width; wrapMode: Text.Wrap; text: view.viewState.title; textStyle: KivoTheme.titleMedium }
    KivoText {
        objectName: "passwordPromptReason"
        width: parent.width
        wrapMode: Text.Wrap
        text: view.viewState.reason
        textStyle: KivoTheme.bodyMedium
    }
    TextField {
        id: field
        objectName: "loginPasswordField"
        width: parent.width
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        placeholderText: view.viewState.passwordHint
        placeholderTextColor: KivoTheme.secondaryText
        color: KivoTheme.primaryText
        font: KivoTheme.bodyMedium.font
        padding: 14
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: field.activeFocus ? 2 : 1
            border.color: view.viewState.message.length > 0 ? KivoTheme.error
                        : (field.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
        }
        onAccepted: view.submit()
    }
    KivoText {
        objectName: "passwordPromptMessage"
        visible: text.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        text: view.viewState.message
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
    }
    RowLayout {
        width: parent.width
        spacing: 12
        FFButtonWidget {
            objectName: "passwordPromptCancel"
            Layout.fillWidth: true
            text: view.viewState.cancelText
            options: FFButtonOptions {
                height: 48
                borderRadius: 16
                color: KivoTheme.alternate
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
            }
            action: function () { view.viewState.cancel() }
        }
        FFButtonWidget {
            objectName: "passwordPromptUnlock"
            Layout.fillWidth: true
            text: view.viewState.unlockText
            options: FFButtonOptions {
                height: 48
                borderRadius: 16
                color: KivoTheme.primary
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
            }
            action: function () { view.submit() }
        }
    }
}
