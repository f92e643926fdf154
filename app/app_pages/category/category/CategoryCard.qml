import QtQuick
import Dovra

// One category of the category page: its icon, its title and, unless it is an
// Uncategorised category, a chevron. Fades in and slides down into place once.
Rectangle {
    id: card
    property var card: ({})
    signal tapped()

    objectName: "categoryCard_" + (card.card.title || "")
    height: 70
    radius: 16
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate
    opacity: 0
    transform: Translate { id: shift; y: -10 }

    ParallelAnimation {
        running: true
        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shift; property: "y"; from: -10; to: 0; duration: 600; easing.type: Easing.InOutQuad }
    }

    CategoryIconWidget {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        iconImageUrl: card.card.iconImageUrl || ""
    }
    KivoText {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: card.card.title || ""
        textStyle: KivoTheme.bodyLarge
        elide: Text.ElideRight
    }
    KivoIcon {
        id: chevron
        objectName: "categoryChevron"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: KivoTheme.secondaryText
        visible: card.card.showChevron === true
    }
    TapHandler { onTapped: card.tapped() }
}
