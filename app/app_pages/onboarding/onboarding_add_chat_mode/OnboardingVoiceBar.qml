import QtQuick
import Dovra

// The voice bar by the note's stage: empty while idle; the delete icon, the pulse and
// the time while recording; dots while transcribing; the transcript while it is sent.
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
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: KivoTheme.error
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: bar.stage === 1 && !ReduceMotion.enabled
                NumberAnimation { to: 0.2; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
        KivoText {
            objectName: "onboardingVoiceTime"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.voice.recordingTime
            textStyle: KivoTheme.bodyMedium
        }
    }
    ChatTypingDots {
        visible: bar.stage === 2
        anchors.centerIn: parent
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
