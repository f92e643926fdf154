import QtQuick
import QtQuick.Controls
import Dovra

// What the tutorial offers at its step: the message field with its send button, the
// voice bar with the microphone and its skip link, the camera with its skip link, or
// Continue. Each enters scaled down from twice its size while fading in.
Item {
    id: area
    objectName: "onboardingChatInput"
    property var pageState
    readonly property string mode: pageState.inputMode
    readonly property string language: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, language) }

    implicitHeight: mode === "text" ? textRow.implicitHeight
                  : mode === "continue" ? 40
                  : mediaRow.height + 8 + skipLink.implicitHeight

    // The field and its send button.
    Row {
        id: textRow
        visible: area.mode === "text"
        width: area.width
        spacing: 8
        OnboardingEntrance { target: textRow; running: textRow.visible }
        Column {
            width: parent.width - send.width - parent.spacing
            spacing: 4
            TextField {
                id: field
                objectName: "onboardingChatFieldInput"
                width: parent.width
                height: 48
                leftPadding: 16
                rightPadding: 16
                maximumLength: 200
                placeholderText: area.pageState.hintText(area.pageState.tutorialStep, area.language)
                placeholderTextColor: KivoTheme.secondaryText
                font: KivoTheme.bodyMedium.font
                color: KivoTheme.primaryText
                text: area.pageState.messageText
                onTextEdited: area.pageState.messageText = text
                onAccepted: send.run()
                background: Rectangle {
                    radius: 24
                    color: KivoTheme.secondaryBackground
                    border.width: field.activeFocus || area.pageState.validationError.length > 0 ? 2 : 1
                    border.color: area.pageState.validationError.length > 0 ? KivoTheme.error
                                  : (field.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
                }
            }
            KivoText {
                objectName: "onboardingChatFieldError"
                visible: area.pageState.validationError.length > 0
                leftPadding: 16
                text: area.pageState.validationError
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
            }
        }
        KivoIconButton {
            id: send
            objectName: "onboardingChatSend"
            function run() {
                if (area.pageState.isSending) return
                area.forceActiveFocus()  // the keyboard goes
                area.pageState.send()
            }
            buttonSize: 48
            borderRadius: 8
            fillColor: KivoTheme.primaryText
            iconName: "send"
            iconColor: KivoTheme.primaryBackground
            showLoadingIndicator: true
            action: area.pageState.isSending ? null : function () { area.forceActiveFocus(); return area.pageState.send() }
        }
    }

    // The voice bar or the camera, each with its skip link below.
    Row {
        id: mediaRow
        visible: area.mode === "voice" || area.mode === "image"
        width: area.width
        height: 48
        spacing: 8
        OnboardingVoiceBar {
            visible: area.mode === "voice"
            width: parent.width - (micButton.visible ? micButton.width + parent.spacing : 0)
            voice: area.pageState.voice
            onStopTapped: area.pageState.stopAndSendVoiceNote()
            onDeleteTapped: area.pageState.discardVoiceNote()
        }
        KivoIconButton {
            id: micButton
            objectName: "onboardingChatMic"
            visible: area.mode === "voice" && area.pageState.voice.stage === 0
            buttonSize: 48
            borderRadius: 24
            fillColor: KivoTheme.primary
            iconName: "mic"
            iconSize: 28
            iconColor: "white"
            action: function () { area.pageState.startVoiceNote() }
            OnboardingEntrance { target: micButton; running: micButton.visible }
        }
        Rectangle {
            visible: area.mode === "image"
            width: parent.width - cameraButton.width - parent.spacing
            height: 48
            radius: 24
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.alternate
        }
        KivoIconButton {
            id: cameraButton
            objectName: "onboardingChatCamera"
            visible: area.mode === "image"
            buttonSize: 48
            borderRadius: 24
            fillColor: KivoTheme.primary
            iconName: "photo_camera"
            iconColor: "white"
            showLoadingIndicator: true
            action: function () { return area.pageState.pickAndSendPicture() }
            OnboardingEntrance { target: cameraButton; running: cameraButton.visible }
        }
    }
    KivoText {
        id: skipLink
        objectName: area.mode === "voice" ? "onboardingSkipVoice" : "onboardingSkipImage"
        visible: mediaRow.visible
        anchors.top: mediaRow.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: area.mode === "voice" ? area.text("wgiuyub1")  // Skip voice input for now
                                    : area.text("38ga07zk")  // Skip image input for now
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        font.underline: true
        MouseArea {
            anchors.fill: parent
            onClicked: area.mode === "voice" ? area.pageState.skipVoiceInput() : area.pageState.skipImageInput()
        }
    }

    FFButtonWidget {
        id: continueButton
        objectName: "onboardingChatContinue"
        visible: area.mode === "continue"
        width: area.width
        text: area.text("6855u7ue") // Continue
        options.width: area.width
        options.height: 40
        options.color: KivoTheme.primary700
        // The background's colour reads on primary 700 in both themes.
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryBackground})
        action: function () { area.pageState.continueOnboarding() }
        OnboardingEntrance { target: continueButton; running: continueButton.visible; holdMs: 600 }
    }
}
