import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The first entry: the assistant's figure with its bubble (the suggestion, a typing
// indicator while the parser reads, then its answer), the field with its send button,
// and after the answer the card of what was saved and Continue. Behaviour lives in
// OnBoardingAddTextWidgetState.
Item {
    id: page
    objectName: "onBoardingAddTextPage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property var texts: step.texts(LocalizationsScope.languageCode)
    readonly property bool replied: step.phase === OnBoardingAddTextWidgetState.Replied
    readonly property bool sending: step.phase === OnBoardingAddTextWidgetState.Sending

    OnBoardingAddTextWidgetState {
        id: step
        parameters: page.parameters
    }
    Component.onCompleted: Qt.callLater(step.start)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: KivoTheme.primaryBackground }
            GradientStop { position: 1; color: KivoTheme.secondaryBackground }
        }
        // A tap outside a control hides the keyboard.
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    OnboardingProgressBar {
        id: bar
        step: step.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: body.implicitHeight + 100
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 20
            width: scroller.width - 40
            topPadding: 16
            spacing: 20

            KivoText {
                objectName: "onboardingTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.texts.title
                textStyle: KivoTheme.headlineSmall
            }

            Row {
                spacing: 8
                DovraPersonalityHugeWidget { id: avatar }
                Item {
                    width: 150
                    height: avatar.height
                    OnboardingSpeechBubble {
                        objectName: "firstEntryBubble"
                        visible: !page.sending
                        anchors.verticalCenter: parent.verticalCenter
                        maxSize: 150
                        delay: page.replied ? 0 : 800
                        text: page.replied ? step.replyMessage : page.texts.prompt
                    }
                    TypingBubble {
                        objectName: "firstEntryTyping"
                        visible: page.sending
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            Row {
                id: inputRow
                visible: !page.replied
                width: parent.width
                spacing: 10
                Column {
                    width: parent.width - send.width - parent.spacing
                    spacing: 4
                    TextField {
                        id: field
                        objectName: "firstEntryFieldInput"
                        width: parent.width
                        height: 50
                        leftPadding: 16
                        rightPadding: 16
                        maximumLength: 200  // the state cuts a pasted text there too
                        placeholderText: page.texts.hint
                        placeholderTextColor: KivoTheme.secondaryText
                        font: KivoTheme.bodyMedium.font
                        color: KivoTheme.primaryText
                        text: step.text
                        onTextEdited: step.text = text
                        background: Rectangle {
                            radius: 25
                            color: KivoTheme.secondaryBackground
                            border.width: field.activeFocus || step.validationError.length > 0 ? 2 : 1
                            border.color: step.validationError.length > 0 ? KivoTheme.error
                                          : (field.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
                        }
                        onAccepted: send.run()
                    }
                    KivoText {
                        objectName: "firstEntryFieldError"
                        visible: step.validationError.length > 0
                        leftPadding: 16
                        text: step.validationError
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                    }
                }
                KivoIconButton {
                    id: send
                    objectName: "firstEntrySend"
                    function run() { if (!page.sending) step.send() }
                    buttonSize: 50
                    borderRadius: 25
                    fillColor: KivoTheme.primary
                    iconName: "send"
                    iconColor: "white"
                    showLoadingIndicator: true
                    action: page.sending ? null : function () { return step.send() }
                }
            }

            FirstEntryCard {
                objectName: "firstEntryCard"
                visible: page.replied
                width: parent.width
                rows: step.cardRows
                loading: step.cardLoading
                retryText: page.texts.retry
                exampleNote: page.texts.exampleNote
                onRetry: step.retry()
            }
        }
    }

    OnboardingMainButton {
        visible: page.replied
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: page.texts["continue"]
        action: page.replied ? function () { step.submit() } : null
    }
}
