import QtQuick
import Dovra

// A budget's categories in a 40 square: one icon filling it, or the first two
// overlapping corner to corner with a "+n" badge for the rest.
Item {
    id: avatar
    // At most two icon URLs ("" is the default icon) and the badge text ("" for none).
    property var icons: []
    property string badge: ""
    property color background: KivoTheme.secondaryBackground

    width: 40
    height: 40

    CategoryIconWidget {
        visible: avatar.icons.length < 2
        anchors.fill: parent
        diameter: 40
        imageSize: 24
        iconImageUrl: avatar.icons.length > 0 ? avatar.icons[0] : ""
    }
    CategoryIconWidget {
        visible: avatar.icons.length >= 2
        x: 0; y: 0
        diameter: 26
        imageSize: 16
        iconImageUrl: avatar.icons.length > 0 ? avatar.icons[0] : ""
    }
    Rectangle {
        visible: avatar.icons.length >= 2
        x: avatar.width - width + 1.5
        y: avatar.height - height + 1.5
        width: 29; height: 29
        radius: width / 2
        color: avatar.background
        CategoryIconWidget {
            anchors.centerIn: parent
            diameter: 26
            imageSize: 16
            iconImageUrl: avatar.icons.length > 1 ? avatar.icons[1] : ""
        }
    }
    Rectangle {
        objectName: "budgetCategoryBadge"
        visible: avatar.badge.length > 0
        x: avatar.width - width + 6
        y: -4
        width: Math.max(18, badgeText.implicitWidth + 8)
        height: 18
        radius: 8
        color: KivoTheme.lightGrey
        border.width: 1.5
        border.color: avatar.background
        KivoText {
            id: badgeText
            anchors.centerIn: parent
            text: avatar.badge
            textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontSize: 10, fontWeight: 600})
        }
    }
}
