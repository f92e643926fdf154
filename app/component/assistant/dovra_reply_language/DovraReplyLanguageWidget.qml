import QtQuick
import QtQuick.Layouts
import Dovra

// The reply-language dialog's card: the assistant saying it speaks any language, the
// question, the free-text field and Confirm. Behaviour lives in
// DovraReplyLanguageWidgetState.
Rectangle {
    id: root
    objectName: "dovraReplyLanguage"
    required property DovraReplyLanguageWidgetState dialogState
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
        objectName: "replyLanguageLoading"
        visible: !root.dialogState.loaded
        anchors.centerIn: parent
    }

    Connections {
        target: root.dialogState
        function onLoadedChanged() { languageField.show(root.dialogState.languageText) }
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

            RowLayout {
                width: parent.width
                AssistantSpeechHeader {
                    Layout.fillWidth: true
                    message: root.text("463nomfq")  // "I can speak any language!"
                }
                KivoIconButton {
                    objectName: "replyLanguageClose"
                    Layout.alignment: Qt.AlignTop
                    visible: root.dialogState.showsCloseControl
                    iconName: "close"
                    action: function () { root.dialogState.dismiss() }
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.text("w78iolnq")  // "What language would you like Dovra to reply to you in?"
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
            }
            AssistantTextArea {
                id: languageField
                objectName: "replyLanguageField"
                width: parent.width
                hint: root.text("owmvakw9")  // "English"
                error: root.dialogState.languageError
                onEdited: (typed) => { root.dialogState.languageText = typed }
            }
            KivoText {
                objectName: "replyLanguageError"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: root.dialogState.errorText
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.error
            }
            FFButtonWidget {
                objectName: "replyLanguageConfirm"
                width: parent.width
                text: root.text("ewx7of5i")  // "Confirm"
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
