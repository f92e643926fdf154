import QtQuick
import QtQuick.Controls
import Dovra

// The chat page's input as the tour and the question chips see it: the chips row over
// the message form with its microphone and camera (there while the field is empty),
// and the two tours' overlays.
Item {
    id: harness
    required property AddTransactionChatModeWidgetState chat
    width: 390
    height: 844

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 10

        Loader {
            width: parent.width
            active: harness.chat.coachMarks.showAskChips
            sourceComponent: AskSuggestionChipsWidget {
                WalkthroughWrapperExtension { key: harness.chat.coachMarks.askChipsKey }
                onChosen: (question, chipId) => harness.chat._fillAskChip(question, chipId)
                Component.onCompleted: harness.chat.coachMarks.askChipsRowBuilt()
            }
        }
        Row {
            width: parent.width
            spacing: 8
            Rectangle {
                objectName: "messageForm"
                width: parent.width - (mic.visible ? 2 * 48 : 0)
                height: 48
                radius: 24
                color: KivoTheme.secondaryBackground
                WalkthroughWrapperExtension { key: harness.chat.coachMarks.messageFormKey }
                TextField {
                    id: field
                    objectName: "messageField"
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    background: Item {}
                    text: harness.chat.messageText
                    onTextEdited: harness.chat.messageText = text
                }
            }
            Rectangle {
                id: mic
                objectName: "micButton"
                visible: harness.chat.messageText.length === 0
                width: 40; height: 40; radius: 20
                color: KivoTheme.primary
                WalkthroughWrapperExtension { key: harness.chat.coachMarks.micButtonKey }
            }
            Rectangle {
                objectName: "cameraButton"
                visible: harness.chat.messageText.length === 0
                width: 40; height: 40; radius: 20
                color: KivoTheme.primary
                WalkthroughWrapperExtension { key: harness.chat.coachMarks.cameraButtonKey }
            }
        }
    }

    Connections {
        target: harness.chat
        function onMessageFocusRequested() {
            field.forceActiveFocus()
            field.cursorPosition = field.length
        }
    }

    CoachMarkTourOverlay { anchors.fill: parent; tour: harness.chat.coachMarks.chatWalkthrough }
    CoachMarkTourOverlay { anchors.fill: parent; tour: harness.chat.coachMarks.askChipsTour }
}
