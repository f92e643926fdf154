import QtQuick
import QtQuick.Shapes
import Dovra

// The coach-mark overlay of the app's tours: the screen dimmed in black but for a
// circle (or a rounded rectangle) around the target, a card above the target and a
// skip control at the top left (or right). A tap on the target or on the dimmed area
// advances; Skip ends the tour.
Item {
    id: overlay
    objectName: "coachMarkOverlay"
    property Item targetItem
    property string skipText
    property bool roundedRect: false
    property real cornerRadius: 12
    property bool skipAtRight: false
    default property alias content: anchorItem.content
    signal skipped()
    signal targetTapped()
    signal overlayTapped()

    readonly property point centre: targetItem ? targetItem.mapToItem(overlay, targetItem.width / 2, targetItem.height / 2)
                                               : Qt.point(width / 2, height / 2)
    readonly property real holeRadius: targetItem ? Math.max(targetItem.width, targetItem.height) / 2 + 8 : 0
    // The rounded rectangle's hole: the target with a margin of 6 all round.
    readonly property real holeWidth: targetItem ? targetItem.width + 12 : 0
    readonly property real holeHeight: targetItem ? targetItem.height + 12 : 0
    readonly property real holeTop: roundedRect ? centre.y - holeHeight / 2 : centre.y - holeRadius
    readonly property real holeBottom: holeTop + holeHeight
    readonly property real holeLeft: centre.x - holeWidth / 2
    readonly property real holeRight: centre.x + holeWidth / 2
    readonly property real r: Math.min(cornerRadius, holeWidth / 2, holeHeight / 2)

    function insideHole(x, y) {
        const dx = x - centre.x
        const dy = y - centre.y
        if (roundedRect) return Math.abs(dx) <= holeWidth / 2 && Math.abs(dy) <= holeHeight / 2
        return dx * dx + dy * dy <= holeRadius * holeRadius
    }

    opacity: 0
    NumberAnimation on opacity { from: 0; to: 1; duration: 250; running: overlay.visible }

    Shape {
        anchors.fill: parent
        visible: !overlay.roundedRect
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, 0.7)
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            startX: 0; startY: 0
            PathLine { x: overlay.width; y: 0 }
            PathLine { x: overlay.width; y: overlay.height }
            PathLine { x: 0; y: overlay.height }
            PathLine { x: 0; y: 0 }
            PathMove { x: overlay.centre.x - overlay.holeRadius; y: overlay.centre.y }
            PathArc { x: overlay.centre.x + overlay.holeRadius; y: overlay.centre.y; radiusX: overlay.holeRadius; radiusY: overlay.holeRadius }
            PathArc { x: overlay.centre.x - overlay.holeRadius; y: overlay.centre.y; radiusX: overlay.holeRadius; radiusY: overlay.holeRadius }
        }
    }
    Shape {
        anchors.fill: parent
        visible: overlay.roundedRect
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, 0.7)
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            startX: 0; startY: 0
            PathLine { x: overlay.width; y: 0 }
            PathLine { x: overlay.width; y: overlay.height }
            PathLine { x: 0; y: overlay.height }
            PathLine { x: 0; y: 0 }
            PathMove { x: overlay.holeLeft + overlay.r; y: overlay.holeTop }
            PathLine { x: overlay.holeRight - overlay.r; y: overlay.holeTop }
            PathArc { x: overlay.holeRight; y: overlay.holeTop + overlay.r; radiusX: overlay.r; radiusY: overlay.r }
            PathLine { x: overlay.holeRight; y: overlay.holeBottom - overlay.r }
            PathArc { x: overlay.holeRight - overlay.r; y: overlay.holeBottom; radiusX: overlay.r; radiusY: overlay.r }
            PathLine { x: overlay.holeLeft + overlay.r; y: overlay.holeBottom }
            PathArc { x: overlay.holeLeft; y: overlay.holeBottom - overlay.r; radiusX: overlay.r; radiusY: overlay.r }
            PathLine { x: overlay.holeLeft; y: overlay.holeTop + overlay.r }
            PathArc { x: overlay.holeLeft + overlay.r; y: overlay.holeTop; radiusX: overlay.r; radiusY: overlay.r }
        }
    }

    MouseArea {
        objectName: "coachMarkDimmed"
        anchors.fill: parent
        onClicked: (mouse) => {
            if (overlay.insideHole(mouse.x, mouse.y)) overlay.targetTapped()
            else overlay.overlayTapped()
        }
    }

    CoachMarkAnchor {
        id: anchorItem
        width: overlay.width
        targetItem: overlay.targetItem
        y: overlay.holeTop - 16 - height
    }

    Rectangle {
        objectName: "coachMarkSkip"
        x: overlay.skipAtRight ? overlay.width - width - 16 : 16
        y: 16
        height: 36
        width: skipLabel.implicitWidth + 28
        radius: 18
        color: Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.5)
        KivoText {
            id: skipLabel
            anchors.centerIn: parent
            text: overlay.skipText
            textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: "white"})
        }
        MouseArea { anchors.fill: parent; onClicked: overlay.skipped() }
    }
}
