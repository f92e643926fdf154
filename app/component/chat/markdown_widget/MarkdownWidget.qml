import QtQuick
import Dovra

// One reply text as Markdown, in one colour and the app's body face at the chat's size.
// It takes the width of its longest line up to `maxWidth` (where its lines wrap) and only
// the height it needs; it neither scrolls nor lets its text be selected. A fenced code
// block stands on a faint box of the text colour.
Item {
    id: root
    objectName: "markdownWidget"
    property string text: ""
    property color color: KivoTheme.primaryText
    property real maxWidth: 300

    implicitWidth: pieces.implicitWidth
    implicitHeight: pieces.implicitHeight

    MarkdownWidgetState {
        id: markdown
        data: root.text
        font: KivoTheme.bodyMedium.font
    }

    Column {
        id: pieces
        spacing: 4
        Repeater {
            model: markdown.segments
            delegate: Loader {
                required property var modelData
                sourceComponent: modelData.kind === "code" ? codeBox : richText
                property string content: modelData.content
            }
        }
    }

    Component {
        id: richText
        Text {
            objectName: "markdownText"
            text: parent ? parent.content : ""
            textFormat: Text.RichText
            color: root.color
            font.family: KivoTheme.bodyMedium.font.family
            font.pixelSize: markdown.fontSize
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, root.maxWidth)
            onLinkActivated: link => markdown.openLink(link)
            HoverHandler {
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    Component {
        id: codeBox
        Rectangle {
            objectName: "markdownCodeBox"
            readonly property real padding: markdown.codeBoxPadding
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, markdown.codeBoxOpacity)
            radius: markdown.codeBoxRadius
            width: code.width + 2 * padding
            height: code.height + 2 * padding
            // The longest line's width: a wrapping text reports its lines laid end to end.
            Text {
                id: natural
                visible: false
                text: code.text
                textFormat: Text.PlainText
                font: code.font
                wrapMode: Text.NoWrap
            }
            Text {
                id: code
                objectName: "markdownCode"
                x: parent.padding
                y: parent.padding
                text: parent.parent ? parent.parent.content : ""
                textFormat: Text.PlainText
                color: root.color
                font.family: KivoTheme.bodyMedium.font.family
                font.pixelSize: markdown.fontSize
                wrapMode: Text.Wrap
                width: Math.min(natural.implicitWidth, root.maxWidth - 2 * parent.padding)
            }
        }
    }
}
