import QtQuick
import QtQuick.Shapes
import Dovra

// The coach-mark overlay of the app's tours: the screen dimmed in black but for a
// circle around the target, a card above the target and a skip control at the top
// left. A tap on the target or on the dimmed area advances; Skip ends the tour.
Item {
    id: overlay
    objectName: "coachMarkOverlay"
    property Item targetItem
    property string skipText
    default property alias content: anchorItem.content
    signal skipped()
    signal targetTapped()
    signal overlayTapped()

    readonly property point centre: targetItem ? targetItem.mapToItem(overlay, targetItem.width / 2, targetItem.height / 2)
                                               : Qt.point(width / 2, height / 2)
    readonly property real holeRadius: targetItem ? Math.max(targetItem.width, targetItem.height) / 2 + 8 : 0

    opacity: 0
    NumberAnimation on opacity { from: 0; to: 1; duration: 250; running: overlay.visible }

    Shape {
        anchors.fill: parent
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

    MouseArea {
        objectName: "coachMarkDimmed"
        anchors.fill: parent
        onClicked: (mouse) => {
            const dx = mouse.x - overlay.centre.x
            const dy = mouse.y - overlay.centre.y
            if (dx * dx + dy * dy <= overlay.holeRadius * overlay.holeRadius) overlay.targetTapped()
            else overlay.overlayTapped()
        }
    }

    CoachMarkAnchor {
        id: anchorItem
        width: overlay.width
        targetItem: overlay.targetItem
        y: overlay.centre.y - overlay.holeRadius - 16 - height
    }

    Rectangle {
        objectName: "coachMarkSkip"
        x: 16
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
