import QtQuick
import Dovra

// Centres a page in a column at most `maxWidth` wide on wide screens; on a phone
// nothing changes. The page sees the narrowed width as its screen.
Rectangle {
    id: root
    property real maxWidth: 640
    default property alias content: column.data
    readonly property real side: AdaptiveLayout.sideSpace(width, maxWidth)
    color: KivoTheme.primaryBackground

    Item {
        id: column
        objectName: "adaptiveColumn"
        x: root.side
        width: root.width - 2 * root.side
        height: root.height
    }
}
