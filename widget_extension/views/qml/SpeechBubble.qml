import QtQuick

// The mascot's words: a rounded box and its tail 22 points in from the leading edge,
// cream with brown text when it warns.
Column {
    id: bubble
    property string text
    property bool warn: false
    readonly property color fill: warn ? Qt.rgba(1, 0.95, 0.84, 1) : Qt.rgba(1, 1, 1, 0.95)
    spacing: 0
    Rectangle {
        width: bubble.width
        height: words.implicitHeight + 12
        radius: 12
        color: bubble.fill
        Text {
            id: words
            x: 9
            y: 6
            width: parent.width - 18
            text: bubble.text
            // 11.5 points; pixel sizes are whole.
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: bubble.warn ? Qt.rgba(0.54, 0.35, 0, 1) : Qt.rgba(0.12, 0.12, 0.12, 1)
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    BubbleTail {
        x: 22
        width: 12
        height: 6
        fillColor: bubble.fill
    }
}
