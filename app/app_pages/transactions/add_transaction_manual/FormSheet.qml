import QtQuick
import QtQuick.Controls
import Dovra

// A bottom sheet of the transaction forms: a rounded card on the window's bottom edge
// that cannot be dragged closed; a tap outside closes it.
Drawer {
    id: sheet
    default property alias content: body.data
    property string title

    edge: Qt.BottomEdge
    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: Math.min(card.implicitHeight, parent ? parent.height * 0.85 : 600)
    interactive: false
    modal: true
    background: Item {}

    contentItem: Rectangle {
        id: card
        implicitHeight: heading.implicitHeight + body.childrenRect.height + 56
        color: KivoTheme.secondaryBackground
        radius: 24
        // Square bottom corners: the card sits on the window's edge.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 24
            color: parent.color
        }
        // A tap inside the sheet outside a field takes the keyboard away.
        TapHandler { onTapped: card.forceActiveFocus() }

        KivoText {
            id: heading
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            text: sheet.title
            textStyle: KivoTheme.titleMedium
            visible: text.length > 0
        }
        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
            anchors { leftMargin: 20; rightMargin: 20; topMargin: 16; bottomMargin: 20 }
        }
    }
}
