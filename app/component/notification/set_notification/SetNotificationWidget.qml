import QtQuick
import Dovra

// The daily reminder sheet's card in its dialog: the assistant with its bubble, then the
// permission question until it is answered, then either the reminder time with its
// wheels or the encouragement, and Save. A tap beside the card closes the dialog
// unsaved; a tap on the card takes the keyboard focus away. Escape and Back close it.
// Behaviour lives in SetNotificationWidgetState.
MouseArea {
    id: view
    objectName: "setNotificationSheet"
    required property SetNotificationWidgetState viewState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, view.lang) }
    anchors.fill: parent
    onClicked: AppPresenter.currentView.dismiss()

    Item {
        id: card
        objectName: "setNotificationCard"
        anchors.centerIn: parent
        width: Math.min(440, view.width - 40)
        // Padded 24 at the sides, 16 at the top and 16 plus the bottom inset below.
        readonly property real bottomInset: 16
        height: column.implicitHeight + 16 + 16 + bottomInset
        opacity: 0
        transform: Translate { id: slide; y: -10 }

        KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.12); offsetY: 6; blur: 24 }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 24
            color: KivoTheme.secondaryBackground
        }
        MouseArea { anchors.fill: parent; onClicked: card.forceActiveFocus() }

        Item {
            anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 16; bottomMargin: 16 + card.bottomInset }

            Column {
                id: column
                width: parent.width
                spacing: 16

                Row {
                    spacing: 8
                    DovraPersonalityWidget { anchors.verticalCenter: parent.verticalCenter }
                    OnboardingSpeechBubble {
                        anchors.verticalCenter: parent.verticalCenter
                        delay: 300
                        text: view.text("n4tuo0xa") // I'll remind you daily so we build the habit together💪
                    }
                }

                // Built like the system's own question; the whole card is one tap target.
                Rectangle {
                    id: question
                    objectName: "permissionCard"
                    visible: !view.viewState.permissionAnswered
                    width: parent.width
                    height: questionColumn.implicitHeight + 32
                    radius: 16
                    color: KivoTheme.primaryBackground
                    border.color: KivoTheme.alternate
                    border.width: 1
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.viewState.answerPermissionTask()
                    }
                    Column {
                        id: questionColumn
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                        spacing: 12
                        KivoIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "notifications"; size: 32; color: KivoTheme.primary }
                        KivoText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: view.text("xmfupvik") // Allow Dovra to send you notification
                            textStyle: KivoTheme.titleSmall
                        }
                        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                        Item {
                            width: parent.width
                            height: 28
                            KivoText {
                                objectName: "allowLine"
                                anchors.centerIn: parent
                                text: view.text("rmajjivv") // Allow
                                textStyle: KivoTheme.titleSmall
                                color: KivoTheme.primary
                            }
                            KivoIcon {
                                id: arrow
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                name: "arrow_back"
                                size: 22
                                color: KivoTheme.primary
                                SequentialAnimation on scale {
                                    running: !ReduceMotion.enabled && question.visible
                                    loops: Animation.Infinite
                                    PauseAnimation { duration: 800 }
                                    NumberAnimation { to: 1.5; duration: 600; easing.type: Easing.InOutQuad }
                                    NumberAnimation { to: 1.0; duration: 600; easing.type: Easing.InOutQuad }
                                }
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                        KivoText {
                            objectName: "dontAllowLine"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: view.text("mjgbgvo6") // Don't allow
                            textStyle: KivoTheme.bodyMedium
                            color: KivoTheme.secondaryText
                        }
                    }
                }

                Column {
                    objectName: "reminderTimeView"
                    visible: view.viewState.permissionAnswered && view.viewState.permissionGranted
                    width: parent.width
                    spacing: 8
                    KivoText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.text("8efutgri") // Daily reminder time set
                        textStyle: KivoTheme.labelLarge
                    }
                    KivoText {
                        objectName: "reminderTimeText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.viewState.timeText
                        textStyle: KivoTheme.displaySmall
                    }
                    Loader {
                        // Made when shown, so its first report is the time the sheet read.
                        active: parent.visible
                        width: parent.width
                        height: 250
                        sourceComponent: TimePicker {}
                    }
                }

                KivoText {
                    objectName: "reminderDeclined"
                    visible: view.viewState.permissionAnswered && !view.viewState.permissionGranted
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.text("i29srzq2") // No worries! You can always turn on reminders later ...
                    textStyle: KivoTheme.bodyLarge
                }

                OnboardingMainButton {
                    objectName: "reminderSave"
                    visible: view.viewState.permissionAnswered
                    width: parent.width
                    text: view.text("gpur2hre") // Save
                    action: function () { return view.viewState.saveTask() }
                }
            }
        }

        ParallelAnimation {
            running: true
            NumberAnimation { target: card; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800 }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.OutCubic }
        }
    }
}
