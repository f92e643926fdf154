import QtQuick
import Dovra

// One badge: our own art (a medal with the badge's icon) in a ring with the label
// under it. Not earned, the ring and label are `alternate` and the art a flat
// silhouette in the locked colour; earned more than once, a chip "x3" sits at the
// bottom corner. The longest-streak tile carries its number over the art.
Item {
    id: tile
    required property var badge
    // Not earned art: `alternate` in the dark, else secondary text over the card colour.
    readonly property color lockedColor: KivoTheme.dark ? KivoTheme.alternate
                                                        : Qt.tint(KivoTheme.secondaryBackground, KivoTheme.secondaryText)
    readonly property bool earned: badge.earned
    objectName: "badgeTile_" + badge.key
    width: 100
    height: 95 + 8 + label.implicitHeight

    Rectangle {
        id: ring
        width: 95
        height: 95
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: tile.earned ? KivoTheme.gold : KivoTheme.alternate

        // The medal: a disc with a lighter rim and the badge's icon.
        Rectangle {
            objectName: "badgeArt"
            anchors.centerIn: parent
            width: 84
            height: 84
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: tile.earned ? Qt.lighter(KivoTheme.gold, 1.25) : tile.lockedColor }
                GradientStop { position: 1; color: tile.earned ? Qt.darker(KivoTheme.gold, 1.2) : tile.lockedColor }
            }
            border.width: 4
            border.color: tile.earned ? Qt.lighter(KivoTheme.gold, 1.45) : tile.lockedColor
            KivoIcon {
                anchors.centerIn: parent
                name: tile.badge.icon
                size: 44
                color: tile.earned ? "#FFFFFF" : tile.lockedColor
            }
        }
        Rectangle {
            objectName: "longestStreakNumber"
            visible: tile.badge.overlay !== undefined
            width: 30
            height: 30
            radius: 8
            color: KivoTheme.secondaryBackground
            opacity: 0.8
            x: ring.width / 2 + 0.69 * ring.width / 2 - width / 2
            y: ring.height / 2 + 0.38 * ring.height / 2 - height / 2
            KivoText {
                anchors.centerIn: parent
                text: tile.badge.overlay !== undefined ? tile.badge.overlay : ""
                font.pixelSize: 20
            }
        }
        Rectangle {
            objectName: "badgeChip"
            visible: tile.badge.chip !== ""
            anchors { right: parent.right; bottom: parent.bottom }
            width: chipText.implicitWidth + 14
            height: 24
            radius: 12
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: KivoTheme.secondaryBackground }
                GradientStop { position: 1; color: KivoTheme.primary200 }
            }
            KivoText {
                id: chipText
                anchors.centerIn: parent
                text: tile.badge.chip
                color: KivoTheme.primary
                font.weight: Font.DemiBold
            }
        }
    }
    KivoText {
        id: label
        objectName: "badgeLabel"
        anchors { top: ring.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: tile.badge.label
        textStyle: KivoTheme.bodySmall
        color: tile.earned ? KivoTheme.primaryText : KivoTheme.alternate
    }
}
