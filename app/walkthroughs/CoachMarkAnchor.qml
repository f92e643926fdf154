import QtQuick
import Dovra

// Lays a coach-mark card out across its own width, under the centre of its target
// (measured on every layout) and clear of the edges; centred while the target is not
// laid out.
Item {
    id: anchor
    property Item targetItem
    property real maxWidth: 300
    property real edgeMargin: 20
    default property alias content: card.data
    implicitHeight: card.childrenRect.height

    // The target's centre in this item's coordinates; NaN when it cannot be measured.
    function targetCentre() {
        if (!anchor.targetItem || !anchor.targetItem.visible || anchor.targetItem.width <= 0) return NaN
        var p = anchor.targetItem.mapToItem(anchor, anchor.targetItem.width / 2, 0)
        return p.x
    }

    CoachMarkAnchorLayout {
        id: layout
        availableWidth: anchor.width
        maxWidth: anchor.maxWidth
        edgeMargin: anchor.edgeMargin
        // Measured again whenever the widths or the target's place change.
        targetCenterX: {
            anchor.width
            if (anchor.targetItem) anchor.targetItem.x + anchor.targetItem.width
            return anchor.targetCentre()
        }
    }

    Item {
        id: card
        x: layout.leftPadding
        width: layout.cardWidth
        height: childrenRect.height
    }
}
