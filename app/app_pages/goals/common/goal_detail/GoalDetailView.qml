import QtQuick
import QtQuick.Controls
import Dovra

// The detail page of a goal or a debt: top bar with its menu, the summary card with
// the ring and the three figures, the banner once reached, the date pills, the
// activity by day and the "Add record" button. The page's state gives the figures
// and rows; the page gives its texts' keys and the stage it is at.
Item {
    id: page
    // The page's state: title, figures, pills, countText, rows, errorText, retryText
    // and its actions.
    required property QtObject detail
    // The stage: "loading", "offline", "failed" or "content".
    required property string stage
    // The catalogue keys: typeChip, typeIcon (an icon name), ringLabel, first, second,
    // third (the figures' labels), banner, addRecord.
    required property var keys
    // Whether "Share achievement" waits for the goal to be reached.
    property bool shareOnlyWhenReached: false
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }
    readonly property var figures: page.detail.figures
    readonly property color accent: figures.achieved ? KivoTheme.gold : KivoTheme.primary

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    // Top bar: the menu, the title, the close button.
    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        KivoIconButton {
            objectName: "detailMenuButton"
            iconName: "more_vert"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { menu.popup() }
            KivoMenu {
                id: menu
                MenuItem { objectName: "menuEdit"; text: page.text("goal_detail.menu_edit"); onTriggered: page.detail.editGoal() }
                MenuItem {
                    objectName: "menuShare"
                    visible: !page.shareOnlyWhenReached || page.figures.achieved === true
                    height: visible ? implicitHeight : 0
                    text: page.text("goal_detail.share_achievement")
                    onTriggered: page.detail.shareAchievement()
                }
                MenuItem { objectName: "menuDelete"; text: page.text("goal_detail.menu_delete"); onTriggered: page.deleteRequested() }
            }
        }
        KivoText {
            objectName: "detailTitle"
            anchors.centerIn: parent
            width: parent.width - 112
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.detail.title
            textStyle: KivoTheme.titleLarge
        }
        KivoIconButton {
            objectName: "closeButton"
            anchors.right: parent.right
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { page.detail.close() }
        }
    }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: page.stage === "loading"
    }
    OfflineFeatureMessageWidget {
        objectName: "detailOffline"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        visible: page.stage === "offline"
        onBackRequested: page.detail.close()
    }
    Column {
        objectName: "detailError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: page.stage === "failed"
        spacing: 12
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.detail.errorText
            color: KivoTheme.error
            textStyle: KivoTheme.bodyMedium
        }
        FFButtonWidget {
            objectName: "detailRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: page.detail.retryText
            options.height: 40
            options.borderRadius: 16
            action: function () { page.detail.retry() }
        }
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; topMargin: 12 }
        visible: page.stage === "content"
        contentHeight: body.implicitHeight + 120
        clip: true

        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 16

            // Summary card.
            Rectangle {
                width: parent.width
                height: summary.implicitHeight + 40
                radius: 20
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                Column {
                    id: summary
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
                    spacing: 16
                    Rectangle {
                        objectName: "typeChip"
                        width: chipRow.implicitWidth + 20
                        height: 28
                        radius: 14
                        color: KivoTheme.primary50
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            KivoIcon { name: page.keys.typeIcon; size: 16; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { text: page.text(page.keys.typeChip); textStyle: KivoTheme.labelMedium; color: KivoTheme.primary }
                        }
                    }
                    KivoProgressRing {
                        objectName: "progressRing"
                        anchors.horizontalCenter: parent.horizontalCenter
                        ratio: page.figures.ratio
                        color: page.accent
                        Column {
                            anchors.centerIn: parent
                            KivoText {
                                objectName: "percentText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.figures.percentText
                                textStyle: KivoTheme.headlineSmall
                            }
                            KivoText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.text(page.keys.ringLabel)
                                textStyle: KivoTheme.bodySmall
                                color: KivoTheme.secondaryText
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: [{key: page.keys.first, value: page.figures.savedText, emphasize: true, name: "savedValue"},
                                    {key: page.keys.second, value: page.figures.remainingText, emphasize: false, name: "remainingValue"},
                                    {key: page.keys.third, value: page.figures.goalText, emphasize: false, name: "goalValue"}]
                            delegate: Column {
                                required property var modelData
                                required property int index
                                width: summary.width / 3
                                spacing: 4
                                KivoText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: page.text(modelData.key)
                                    textStyle: KivoTheme.bodySmall
                                    color: KivoTheme.secondaryText
                                }
                                KivoText {
                                    objectName: modelData.name
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.value
                                    textStyle: KivoTheme.titleSmall
                                    color: modelData.emphasize ? page.accent : KivoTheme.primaryText
                                }
                            }
                        }
                    }
                }
            }

            // The banner once the goal is reached.
            Rectangle {
                objectName: "achievedBanner"
                visible: page.figures.achieved === true
                width: parent.width
                height: 60
                radius: 16
                color: Qt.rgba(KivoTheme.gold.r, KivoTheme.gold.g, KivoTheme.gold.b, 0.15)
                // The text takes what the button leaves and wraps there, in every language.
                KivoIcon {
                    id: bannerIcon
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    name: "emoji_events"; size: 22; color: KivoTheme.gold
                }
                KivoText {
                    objectName: "achievedBannerText"
                    anchors {
                        left: bannerIcon.right; leftMargin: 8
                        right: bannerShare.left; rightMargin: 8
                        verticalCenter: parent.verticalCenter
                    }
                    text: page.text(page.keys.banner)
                    textStyle: KivoTheme.bodyMedium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                FFButtonWidget {
                    id: bannerShare
                    objectName: "bannerShare"
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    width: 84
                    text: page.text("goal_detail.menu_share")
                    options.height: 36
                    options.borderRadius: 12
                    action: function () { page.detail.shareAchievement() }
                }
            }

            // The goal's dates.
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.detail.pills
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "pill_" + modelData.icon
                        width: pillRow.implicitWidth + 20
                        height: 32
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        Row {
                            id: pillRow
                            anchors.centerIn: parent
                            spacing: 4
                            KivoIcon { name: modelData.icon; size: 15; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { text: modelData.label + modelData.value; textStyle: KivoTheme.bodySmall }
                        }
                    }
                }
            }

            // Activity.
            Item {
                width: parent.width
                height: 24
                KivoText { text: page.text("goal_detail.activity"); textStyle: KivoTheme.titleMedium }
                KivoText {
                    objectName: "historyCount"
                    anchors.right: parent.right
                    text: page.detail.countText
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
            EmptyStatsWidget {
                objectName: "historyEmpty"
                visible: page.detail.rows.length === 0
                width: parent.width
                title: page.text("js993nlq")
            }
            Repeater {
                objectName: "historyRows"
                model: page.detail.rows
                delegate: DayHeadedRow {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "historyRow_" + index
                    width: body.width
                    dayHeading: modelData.dayHeading
                    GoalHistoryCard {
                        width: entry.width
                        record: entry.modelData
                        onTapped: page.detail.openRecord(entry.index)
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "addRecordButton"
        visible: page.stage === "content"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 180
        text: page.text(page.keys.addRecord)
        options.height: 50
        options.borderRadius: 25
        action: function () { page.detail.addRecord() }
    }
}
