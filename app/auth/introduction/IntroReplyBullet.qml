import QtQuick
import Dovra

// One line of the assistant's spending answer: a coloured dot, the label in bold and
// the value, in at most three lines.
Row {
    id: root
    property string label
    property string value
    property color color
    spacing: 8
    width: parent ? parent.width : 0

    function escaped(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }

    Rectangle {
        width: 5; height: 5
        radius: 2.5
        color: root.color
        y: text.font.pixelSize * 0.6
    }
    KivoText {
        id: text
        objectName: "introReplyBulletText"
        width: root.width - 13
        textFormat: Text.StyledText
        text: "<b>" + root.escaped(root.label) + ": </b>" + root.escaped(root.value)
        textStyle: KivoTheme.bodyMedium
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
