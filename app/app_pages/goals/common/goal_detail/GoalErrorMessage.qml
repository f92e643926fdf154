import QtQuick
import Dovra

// A goal page's error: the text (red, or plain under an icon) and, when it may help,
// the retry.
Column {
    id: message
    property string text
    // The error as an icon over plain text rather than a red text.
    property bool iconShown: false
    property alias textName: label.objectName
    property alias retryName: retry.objectName
    property alias retryText: retry.text
    property bool retryShown: true
    property var retryAction: function () {}

    KivoIcon {
        visible: message.iconShown
        anchors.horizontalCenter: parent.horizontalCenter
        name: "error_outline"; size: 40; color: KivoTheme.error
    }
    KivoText {
        id: label
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: message.text
        color: message.iconShown ? KivoTheme.bodyMedium.color : KivoTheme.error
        textStyle: KivoTheme.bodyMedium
    }
    GoalRetryButton {
        id: retry
        visible: message.retryShown
        action: function () { message.retryAction() }
    }
}
