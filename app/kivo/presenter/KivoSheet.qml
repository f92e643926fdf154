import QtQuick
import QtQuick.Controls
import Dovra

// A bottom sheet: a card on the window's bottom edge with rounded top corners over a
// soft shadow, an optional title and the content below. It slides up when opened and
// closes as every popup of the app does; it is not dragged.
KivoPopup {
    id: sheet
    default property alias content: body.data
    property string title
    property real radius: 20
    property color cardColor: KivoTheme.secondaryBackground

    // How far the sheet has risen, from 0 (below the window) to 1 (in place): the slide
    // follows a height that its content learns only once laid out.
    property real risen: 1

    x: 0
    y: parent ? parent.height - height * risen : 0
    width: parent ? parent.width : 0
    height: Math.min(implicitHeight, parent ? parent.height * 0.85 : 600)
    leftPadding: 20
    rightPadding: 20
    topPadding: 20
    bottomPadding: 20

    enter: Transition {
        NumberAnimation { property: "risen"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "risen"; from: 1; to: 0; duration: 150; easing.type: Easing.InCubic }
    }

    background: Item {
        KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.1); offsetY: -4; blur: 20 }
        Rectangle {
            id: card
            anchors.fill: parent
            radius: sheet.radius
            color: sheet.cardColor
            // Square bottom corners: the card sits on the window's edge.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: sheet.radius
                color: parent.color
            }
        }
    }

    contentItem: Column {
        spacing: 16
        // A tap inside the sheet outside a field takes the keyboard away.
        TapHandler { onTapped: sheet.contentItem.forceActiveFocus() }
        KivoText {
            objectName: "sheetTitle"
            width: parent.width
            visible: text.length > 0
            text: sheet.title
            textStyle: KivoTheme.titleMedium
            wrapMode: Text.Wrap
        }
        Item {
            id: body
            width: parent.width
            height: childrenRect.height
        }
    }
}
