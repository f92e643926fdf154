import QtQuick
import Dovra

// The user's message on an intro slide, on the end side.
Item {
    id: root
    property string text

    width: parent ? parent.width : 0
    height: label.height + 20

    IntroBubbleShape {
        anchors.fill: bubble
        color: KivoTheme.primary200
        squareBottomRight: true
    }
    Item {
        id: bubble
        anchors.right: parent.right
        width: Math.min(210, label.implicitWidth + 24)
        height: root.height
    }
    KivoText {
        id: label
        objectName: "introUserBubbleText"
        x: bubble.x + 12
        y: 10
        width: bubble.width - 24
        text: root.text
        textStyle: KivoTheme.bodyMedium
        color: KivoTheme.primaryText
        wrapMode: Text.WordWrap
    }
}
