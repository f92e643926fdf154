import QtQuick
import Dovra

// An assistant bubble as the chat shows one, holding a Markdown reply.
Rectangle {
    property alias text: reply.text
    color: KivoTheme.primaryBackground
    width: 390
    height: Math.max(200, bubble.height + 24)

    Rectangle {
        id: bubble
        objectName: "bubble"
        x: 12
        y: 12
        color: KivoTheme.secondaryBackground
        radius: 12
        width: reply.width + 24
        height: reply.height + 24
        MarkdownWidget {
            id: reply
            x: 12
            y: 12
            maxWidth: 300
            color: KivoTheme.primaryText
        }
    }
}
