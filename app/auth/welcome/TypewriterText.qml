import QtQuick
import Dovra

// A text typed out cluster by cluster. The whole text is laid out from the first frame
// and only its visibility grows; with reduced motion it shows in full at once.
KivoText {
    id: root
    property string fullText
    readonly property bool reduced: ReduceMotion.enabled
    readonly property alias reveal: reveal

    TypewriterTextState {
        id: reveal
        text: root.fullText
    }

    function escaped(t) {
        return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }

    textFormat: reduced ? Text.PlainText : Text.StyledText
    text: reduced ? fullText
                  : escaped(reveal.visibleText) + "<font color=\"#00000000\">" + escaped(reveal.hiddenText) + "</font>"
}
