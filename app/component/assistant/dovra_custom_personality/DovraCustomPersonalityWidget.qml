import QtQuick
import Dovra

// The custom personality dialog's card: the mystery robot with its speech bubble, the
// mood and the response-tone fields, and Confirm. Behaviour lives in
// DovraCustomPersonalityWidgetState.
Rectangle {
    id: root
    objectName: "dovraCustomPersonality"
    required property DovraCustomPersonalityWidgetState dialogState
    property real maxHeight: 720
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, root.lang) }

    implicitHeight: Math.min(maxHeight, (dialogState.loaded ? content.implicitHeight : 80) + 48)
    height: implicitHeight
    radius: 24
    color: KivoTheme.secondaryBackground
    clip: true

    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    InlineLoadingWidget {
        objectName: "customPersonalityLoading"
        visible: !root.dialogState.loaded
        anchors.centerIn: parent
    }

    // The fields start from the profile's texts once they are there; later the user's.
    Connections {
        target: root.dialogState
        function onLoadedChanged() {
            moodField.show(root.dialogState.moodText)
            toneField.show(root.dialogState.toneText)
        }
        function onTextChanged() { toneField.show(root.dialogState.toneText) }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        visible: root.dialogState.loaded
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: 12
            opacity: 0
            transform: Translate { id: slide; y: -10 }
            ParallelAnimation {
                running: root.dialogState.loaded
                NumberAnimation { target: content; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
                NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
            }

            AssistantSpeechHeader {
                width: parent.width
                height: 140
                personalityId: 100
                message: root.text("tbmkdaeo")  // "Customize my personality"
            }

            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.text("erdz75ui")  // "What kind of personality do you want Dovra to have?"
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
            }
            AssistantTextArea {
                id: moodField
                objectName: "customMoodField"
                width: parent.width
                hint: root.text("zfflts38")  // "K-pop idol boyfriend"
                error: root.dialogState.moodError
                onEdited: (typed) => { root.dialogState.moodText = typed }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.text("8onyqcjo")  // "Describe how you'd like Dovra to speak."
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
            }
            AssistantTextArea {
                id: toneField
                objectName: "customToneField"
                width: parent.width
                hint: root.text("zt2fqsdu")  // "Flirty and always encourages me to do better"
                error: root.dialogState.toneError
                counter: root.dialogState.toneLength + "/" + root.dialogState.toneMaxLength
                onEdited: (typed) => {
                    root.dialogState.toneText = typed
                    toneField.show(root.dialogState.toneText)
                }
            }
            FFButtonWidget {
                objectName: "customPersonalityConfirm"
                width: parent.width
                text: root.text("zgjjkw71")  // "Confirm"
                options.width: parent.width
                options.height: 50
                options.borderRadius: 40
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                action: function () { return root.dialogState.confirm() }
            }
        }
    }
}
