import QtQuick
import Dovra

// The voice bar by the note's stage: empty while idle; the delete icon, the level bars
// and the time while recording; the typing bubble while transcribing; the transcript while it is sent.
// It ends in the arrow, which acts only while recording.
Rectangle {
    id: bar
    objectName: "onboardingVoiceBar"
    property var voice
    readonly property int stage: voice.stage
    signal stopTapped()
    signal deleteTapped()

    height: 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate

    Row {
        visible: bar.stage === 1
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Rectangle {
            width: 32
            height: 32
            radius: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "transparent"
            border.color: KivoTheme.error
            KivoIconButton {
                objectName: "onboardingVoiceDelete"
                anchors.centerIn: parent
                buttonSize: 30
                iconSize: 18
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { bar.deleteTapped() }
            }
        }
        VoiceRecordingAnimation {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.stage === 1
        }
        KivoText {
            objectName: "onboardingVoiceTime"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.voice.recordingTime
            textStyle: KivoTheme.bodyMedium
        }
    }
    ChatBubbleAnimation {
        visible: bar.stage === 2
        anchors.centerIn: parent
        // Fills the bar's height, as the typing bubble fills its own.
        scale: bar.height / height
    }
    Row {
        visible: bar.stage === 3
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        KivoIcon { name: "record_voice_over"; size: 20; color: KivoTheme.primaryText }
        KivoText {
            objectName: "onboardingVoiceTranscript"
            width: parent.width - 28
            text: (bar.voice.transcript || "").trim().length > 0 ? bar.voice.transcript : "text"
            textStyle: KivoTheme.bodyMedium
            elide: Text.ElideRight
        }
    }
    KivoIconButton {
        id: arrow
        objectName: "onboardingVoiceSend"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        buttonSize: 40
        borderRadius: 20
        fillColor: bar.stage === 1 ? KivoTheme.primaryText : KivoTheme.alternate
        iconName: bar.stage === 1 ? "arrow_upward" : ""
        iconColor: KivoTheme.primaryBackground
        action: function () { if (bar.stage === 1) bar.stopTapped() }
    }
}
