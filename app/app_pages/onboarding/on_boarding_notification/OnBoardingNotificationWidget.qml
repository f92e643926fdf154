import QtQuick
import Dovra

// The reminder step: the assistant's figure with its bubble, then a mock of the system's
// notification prompt (one tap target as a whole) until the question is settled, then
// the reminder time with its wheels or the no-worries text, and Continue.
// Behaviour lives in OnBoardingNotificationWidgetState.
Item {
    id: page
    objectName: "onBoardingNotificationPage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoardingNotificationWidgetState {
        id: step
        parameters: page.parameters
    }
    Component.onCompleted: Qt.callLater(step.start)

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        robot: false
        buttonText: page.text("mxdo3ive") // Continue
        buttonShown: step.permissionAsked
        buttonAction: function () { return step.submit() }

        Row {
            spacing: 8
            DovraPersonalityWidget { anchors.verticalCenter: parent.verticalCenter }
            OnboardingSpeechBubble {
                anchors.verticalCenter: parent.verticalCenter
                delay: 300
                text: page.text("u0hc1zuy") // I'll remind you daily so we build the habit together💪
            }
        }

        // Drawn like the system's own prompt; its boxes are no buttons of their own.
        Rectangle {
            id: prompt
            objectName: "notificationPrompt"
            visible: !step.permissionAsked
            width: parent.width
            height: promptColumn.implicitHeight + 32
            radius: 16
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.alternate
            border.width: 1
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: step.answerPermissionTask()
            }
            Column {
                id: promptColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                spacing: 4
                KivoIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "notifications"; size: 32; color: KivoTheme.primary }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    bottomPadding: 12
                    text: page.text("k5h4bh0u") // Allow Dovra to send you notification
                    textStyle: KivoTheme.titleSmall
                }
                Rectangle {
                    width: parent.width
                    height: 50
                    radius: 12
                    color: KivoTheme.primary
                    KivoText {
                        objectName: "allowBox"
                        anchors.centerIn: parent
                        text: page.text("8vi8yqby") // Allow
                        textStyle: KivoTheme.titleSmall
                        color: "white"
                    }
                    KivoIcon {
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        name: "arrow_back"
                        size: 22
                        color: "white"
                        SequentialAnimation on scale {
                            running: !ReduceMotion.enabled && prompt.visible
                            loops: Animation.Infinite
                            PauseAnimation { duration: 800 }
                            NumberAnimation { to: 1.5; duration: 600; easing.type: Easing.InOutQuad }
                            NumberAnimation { to: 1.0; duration: 600; easing.type: Easing.InOutQuad }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 50
                    radius: 12
                    color: KivoTheme.primaryBackground
                    border.color: KivoTheme.alternate
                    KivoText {
                        objectName: "dontAllowBox"
                        anchors.centerIn: parent
                        text: page.text("gjwdp15w") // Don't allow
                        textStyle: KivoTheme.bodyMedium
                        color: KivoTheme.secondaryText
                    }
                }
            }
        }

        Column {
            objectName: "reminderTimeView"
            visible: step.permissionAsked && step.permissionGranted
            width: parent.width
            spacing: 8
            KivoText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.text("eg7qv9jz") // Daily reminder time set
                textStyle: KivoTheme.labelLarge
            }
            KivoText {
                objectName: "reminderTimeText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: step.timeText
                textStyle: KivoTheme.displaySmall
            }
            Loader {
                // Made when shown, so it starts on the app state's time.
                active: parent.visible
                width: parent.width
                height: 250
                sourceComponent: TimePicker {}
            }
        }

        KivoText {
            objectName: "reminderDeclined"
            visible: step.permissionAsked && !step.permissionGranted
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: step.notificationsUnavailable ? step.unavailableText : page.text("93ju14q8") // No worries! ...
            textStyle: KivoTheme.bodyLarge
        }
    }
}
