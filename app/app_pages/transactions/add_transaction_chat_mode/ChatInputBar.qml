import QtQuick
import QtQuick.Controls
import Dovra

// The message field with its send button, or the microphone and camera while it is
// empty; while a voice note is recorded, the recording box in place of the field.
Item {
    id: bar
    objectName: "chatInputBar"
    property var pageState
    readonly property alias field: messageField
    readonly property var voice: pageState.voice
    readonly property bool isRecording: voice.isRecording
    readonly property int voiceStage: voice.stage
    readonly property bool showsSend: pageState.messageText.length > 0 || pageState.sendingMessage.length > 0
    readonly property int maxLength: 1000
    readonly property int maxLines: 5

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    function send() {
        // The last keystrokes may still be inside the field's quiet time.
        pageState.takeMessage(messageField.text)
        if (messageField.text.length > 0 && !pageState.isSending) pageState.send()
    }

    implicitHeight: Math.max(48, fieldBox.height) + 16

    Rectangle {
        id: fieldBox
        WalkthroughWrapperExtension { key: bar.pageState.coachMarks.messageFormKey }
        visible: !bar.isRecording
        x: 16
        y: 8
        width: bar.width - 32 - buttons.width - 8
        height: Math.min(messageField.implicitHeight, messageField.lineHeight * bar.maxLines + 20)
        radius: 24
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate

        Flickable {
            id: fieldScroll
            anchors.fill: parent
            contentHeight: messageField.implicitHeight
            clip: true
            TextArea.flickable: TextArea {
                id: messageField
                objectName: "messageField"
                readonly property real lineHeight: font.pixelSize * 1.35
                leftPadding: 16
                rightPadding: 16
                topPadding: 12
                bottomPadding: 12
                wrapMode: TextEdit.Wrap
                placeholderText: bar.text("3wm3v5ln") // dinner 50, shopping 200
                placeholderTextColor: KivoTheme.secondaryText
                color: KivoTheme.primaryText
                font: KivoTheme.bodyMedium.font
                background: null
                // A desktop keyboard: Enter sends, Shift+Enter starts a new line. While an
                // input method composes, Enter is its own (it confirms the composition).
                Keys.onPressed: function (event) {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            && !(event.modifiers & Qt.ShiftModifier) && preeditText.length === 0) {
                        event.accepted = true
                        bar.send()
                    }
                }
                onTextChanged: {
                    if (length > bar.maxLength) {
                        remove(bar.maxLength, length)
                        return
                    }
                    bar.pageState.typeMessage(text)
                }
            }
        }
        // The page clears the field after a send and gives the text back when it fails.
        Connections {
            target: bar.pageState
            function onMessageChanged() {
                if (bar.pageState.messageText !== messageField.text && bar.pageState.messageText.length === 0
                        || bar.pageState.messageText.length > 0 && messageField.text.length === 0)
                    messageField.text = bar.pageState.messageText
            }
        }
    }

    // While a voice note is on its way.
    Rectangle {
        objectName: "recordingBox"
        visible: bar.isRecording
        x: 16
        y: 8
        width: bar.width - 32
        height: 48
        radius: 24
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate

        Row {
            visible: bar.voiceStage === 1
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            KivoIconButton {
                objectName: "cancelRecording"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { bar.voice.cancelRecording() }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: KivoTheme.error
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: bar.isRecording && !ReduceMotion.enabled
                    NumberAnimation { to: 0.2; duration: 600 }
                    NumberAnimation { to: 1; duration: 600 }
                }
            }
            KivoText {
                objectName: "recordingTime"
                anchors.verticalCenter: parent.verticalCenter
                text: bar.voice.recordingTime || "0:00"
                textStyle: KivoTheme.bodyMedium
            }
        }
        ChatTypingDots {
            visible: bar.voiceStage === 2
            anchors.centerIn: parent
        }
        Row {
            visible: bar.voiceStage === 3
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: stopButton.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            KivoIcon { name: "record_voice_over"; size: 20; color: KivoTheme.primaryText }
            KivoText {
                objectName: "recordingTranscript"
                width: parent.width - 28
                text: (bar.voice.transcript || "").length > 0 ? bar.voice.transcript : "text"
                textStyle: KivoTheme.bodyMedium
                elide: Text.ElideRight
            }
        }
        KivoIconButton {
            id: stopButton
            objectName: "stopAndSendRecording"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "stop"
            iconColor: "white"
            fillColor: KivoTheme.primary
            borderRadius: 20
            action: function () { bar.pageState.stopAndSendVoice() }
        }
    }

    Row {
        id: buttons
        visible: !bar.isRecording
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: fieldBox.bottom
        spacing: 4
        KivoIconButton {
            objectName: "sendButton"
            visible: bar.showsSend
            iconName: "send"
            iconColor: "white"
            fillColor: KivoTheme.primary
            borderRadius: 20
            buttonSize: 44
            Component.onCompleted: bar.pageState.bindSendAction()
            action: function () { bar.send() }
        }
        KivoIconButton {
            objectName: "micButton"
            visible: !bar.showsSend
            iconName: "mic"
            buttonSize: 44
            borderRadius: 22
            fillColor: KivoTheme.secondaryBackground
            action: function () { bar.voice.startRecording() }
            WalkthroughWrapperExtension { key: bar.pageState.coachMarks.micButtonKey }
        }
        KivoIconButton {
            objectName: "cameraButton"
            visible: !bar.showsSend
            iconName: "photo_camera"
            buttonSize: 44
            borderRadius: 22
            fillColor: KivoTheme.secondaryBackground
            action: function () { bar.pageState.sendPhoto() }
            WalkthroughWrapperExtension { key: bar.pageState.coachMarks.cameraButtonKey }
        }
    }

    // The tour's last step hands the keyboard to the field, the cursor at the end.
    Connections {
        target: bar.pageState
        function onMessageFocusRequested() {
            messageField.forceActiveFocus()
            messageField.cursorPosition = messageField.length
        }
    }
}
