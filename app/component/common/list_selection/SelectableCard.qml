import QtQuick
import Dovra

// A card of a list with a long-press selection: a coloured strip above its top edge
// and a body that a tap or a long press reaches, filled and bordered as selected
// while it is. The card's content goes into the body.
Item {
    id: card
    property color stripColor: KivoTheme.primary
    property bool selected: false
    default property alias content: contentHolder.data
    // The body's content height (the content sets it).
    property real contentHeight: 0
    signal tapped()
    signal longPressed()

    implicitHeight: body.implicitHeight + 12

    Rectangle {
        objectName: "cardStrip"
        width: parent.width
        height: 25
        radius: 16
        color: card.stripColor
    }
    Rectangle {
        id: body
        y: 6
        width: parent.width
        implicitHeight: card.contentHeight + 28
        radius: 16
        color: card.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
        border.color: card.selected ? KivoTheme.primary300 : KivoTheme.alternate
        border.width: 1

        TapHandler {
            onTapped: card.tapped()
            onLongPressed: card.longPressed()
        }
        Item {
            id: contentHolder
            x: 14
            y: 14
            width: parent.width - 28
            height: card.contentHeight
        }
    }
}
