import QtQuick
import Dovra

// The assistant's reply on an intro slide, on the start side, taking at most
// `widthFactor` of the width.
Item {
    id: root
    property real widthFactor: 1
    default property alias content: inner.data
    readonly property real contentWidth: root.width * root.widthFactor - 24

    width: parent ? parent.width : 0
    height: inner.childrenRect.height + 20

    IntroBubbleShape {
        width: root.width * root.widthFactor
        height: root.height
        color: KivoTheme.secondaryBackground
        squareBottomRight: false
    }
    Item {
        id: inner
        x: 12
        y: 10
        width: root.contentWidth
    }
}
