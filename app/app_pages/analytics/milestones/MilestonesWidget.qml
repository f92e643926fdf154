import QtQuick
import Dovra

// The milestones page: the title with a close button, the streak (its number, a flame
// that burns while it lives, the hours left or how to start one), the streak calendar
// and the badges in three rows. Offline, the full-page offline message.
Item {
    id: page
    objectName: "milestonesPage"
    property RoutePageEntry routePage
    readonly property alias pageState: milestones

    MilestonesWidgetState { id: milestones }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.secondaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }
    OfflineFeatureMessageWidget {
        objectName: "milestonesOffline"
        anchors.fill: parent
        visible: milestones.stage === MilestonesWidgetState.Offline
        onBackRequested: milestones.close()
    }
    // While the first rows load, the way out is there already.
    Item {
        anchors.fill: parent
        visible: milestones.stage === MilestonesWidgetState.Loading
        BackendQueryLoadingWidget { anchors.centerIn: parent }
        KivoIconButton {
            objectName: "closeButton"
            anchors { right: parent.right; top: parent.top; margins: 20 }
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.primaryBackground
            action: function () { milestones.close() }
        }
    }

    Flickable {
        id: scroller
        objectName: "milestonesScroller"
        anchors.fill: parent
        visible: milestones.stage === MilestonesWidgetState.Content
        contentHeight: body.implicitHeight + 40
        clip: true

        Column {
            id: body
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 20

            Item {
                width: parent.width
                height: Math.max(titles.implicitHeight, 40)
                Column {
                    id: titles
                    anchors { left: parent.left; right: closeButton.left; verticalCenter: parent.verticalCenter }
                    KivoText {
                        objectName: "milestonesTitle"
                        text: CatalogueText.get("ey096q6x", LocalizationsScope.languageCode) // Milestones
                        textStyle: KivoTheme.headlineSmall
                        font.weight: Font.DemiBold
                        font.pixelSize: KivoTheme.headlineSmall.fontSize
                    }
                    KivoText {
                        text: milestones.subtitle
                        textStyle: KivoTheme.bodyMedium
                        color: KivoTheme.secondaryText
                    }
                }
                KivoIconButton {
                    id: closeButton
                    objectName: "closeButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.primaryBackground
                    action: function () { milestones.close() }
                }
            }

            // The streak: the number and the flame side by side, the card under them.
            Item {
                width: parent.width
                height: 200
                Column {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    KivoText {
                        objectName: "streakNumber"
                        text: milestones.streakCount
                        font.pixelSize: 96
                        font.weight: Font.ExtraBold
                        color: milestones.streakCount > 0 ? KivoTheme.gold : KivoTheme.secondaryText
                    }
                    KivoText {
                        text: CatalogueText.get("skceuci9", LocalizationsScope.languageCode) // day streak
                        textStyle: KivoTheme.titleMedium
                    }
                }
                StreakFlame {
                    objectName: "streakFlame"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    lit: milestones.streakCount > 0
                }
            }
            Rectangle {
                objectName: milestones.streakCount > 0 ? "streakHoursCard" : "streakStartCard"
                width: parent.width
                height: card.implicitHeight + 24
                radius: 12
                color: KivoTheme.primaryBackground
                Row {
                    id: card
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    spacing: 12
                    KivoIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: milestones.streakCount > 0 ? "timer" : "lightbulb"
                        color: KivoTheme.gold
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 36
                        KivoText {
                            visible: milestones.streakCount > 0
                            text: CatalogueText.get("put7hk70", LocalizationsScope.languageCode) // Streak resetting in
                            textStyle: KivoTheme.bodySmall
                            color: KivoTheme.secondaryText
                        }
                        KivoText {
                            objectName: "streakCardText"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: milestones.streakCount > 0
                                  ? milestones.hoursLeft + CatalogueText.get("qultrvar", LocalizationsScope.languageCode)
                                  : CatalogueText.get("v4nmrhxy", LocalizationsScope.languageCode)
                            textStyle: KivoTheme.titleMedium
                        }
                    }
                }
            }

            StreakCalendarWidget {
                objectName: "streakCalendar"
                width: parent.width
                model: milestones.streakCalendarModel
            }

            Row {
                spacing: 8
                KivoIcon { name: "emoji_events"; color: KivoTheme.gold; anchors.verticalCenter: parent.verticalCenter }
                KivoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: CatalogueText.get("15bt6tzg", LocalizationsScope.languageCode) // Achievements
                    textStyle: KivoTheme.titleMedium
                    font.weight: Font.DemiBold
                    font.pixelSize: KivoTheme.titleMedium.fontSize
                }
            }
            Repeater {
                model: milestones.badgeRows
                delegate: Row {
                    id: badgeRow
                    required property var modelData
                    readonly property real place: body.width / 3
                    // Row 3 has two tiles: they stand under the first two columns.
                    Repeater {
                        model: badgeRow.modelData
                        delegate: Item {
                            required property var modelData
                            width: badgeRow.place
                            height: tile.height
                            MilestoneBadgeTile { id: tile; anchors.horizontalCenter: parent.horizontalCenter; badge: parent.modelData }
                        }
                    }
                }
            }
        }
    }
    Component.onCompleted: Qt.callLater(milestones.start)
}
