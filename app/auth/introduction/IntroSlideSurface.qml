import QtQuick
import Dovra

// The card an intro slide is drawn on: at least as tall as its box, the card centred
// in it (scrolling when taller), with optional pictures overlapping its top-start and
// bottom-end corners.
Flickable {
    id: root
    default property alias content: column.data
    property url topStartImage
    property size topStartSize: Qt.size(0, 0)
    property url bottomEndImage
    property size bottomEndSize: Qt.size(0, 0)

    // The part of the bottom-end picture that reaches into the card stays below the
    // content, so that no line of a long reply runs under it.
    readonly property real bottomClearance: bottomEndImage.toString() !== ""
                                            ? Math.max(16, bottomEndSize.height - 32) : 16

    contentWidth: width
    contentHeight: Math.max(height, card.height + 64)
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    Rectangle {
        id: card
        objectName: "introSlideCard"
        width: root.width
        height: 16 + column.height + root.bottomClearance
        y: (root.contentHeight - height) / 2
        radius: 20
        border.width: 1
        border.color: KivoTheme.primary200
        gradient: Gradient {
            GradientStop { position: 0; color: KivoTheme.primary50 }
            GradientStop { position: 1; color: KivoTheme.primaryBackground }
        }

        Column {
            id: column
            x: 16
            y: 16
            width: card.width - 32
            spacing: 12
        }
    }

    Image {
        objectName: "introBottomEndImage"
        visible: root.bottomEndImage.toString() !== ""
        source: root.bottomEndImage
        width: root.bottomEndSize.width
        height: root.bottomEndSize.height
        fillMode: Image.PreserveAspectFit
        smooth: true
        x: card.x + card.width + 18 - width
        y: card.y + card.height + 32 - height
    }
    Image {
        visible: root.topStartImage.toString() !== ""
        source: root.topStartImage
        width: root.topStartSize.width
        height: root.topStartSize.height
        fillMode: Image.PreserveAspectFit
        smooth: true
        x: card.x - 20
        y: card.y - 26
    }
}
