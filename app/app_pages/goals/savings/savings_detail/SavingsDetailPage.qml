import QtQuick
import QtQuick.Controls
import Dovra

// The page the one-off and the recurring goal's detail pages share: top bar with its
// menu (edit, share, delete), the summary card with the goal's kind, an optional
// period control, the ring and the three figures, the banner once reached, the page's
// own lines (the default property), the activity by day and the "Add record" button.
Item {
    id: frame
    required property SavingsDetailState detail
    property string chipIcon
    property string chipText
    property string ringCaption
    property string emptyTitleKey
    // Drawn between the kind and the ring (the recurring page's period navigator).
    property Component periodControl: null
    default property alias extras: extrasColumn.data
    readonly property alias deleteDialog: deleteDialog

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, frame.lang) }
    readonly property var figures: detail.figures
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
                MenuItem { objectName: "menuEdit"; text: frame.text("goal_detail.menu_edit"); onTriggered: detail.editGoal() }
                MenuItem { objectName: "menuShare"; text: frame.text("goal_detail.share_achievement"); onTriggered: detail.shareAchievement() }
                MenuItem { objectName: "menuDelete"; text: frame.text("goal_detail.menu_delete"); onTriggered: deleteDialog.open() }
            }
        }
        KivoText {
            objectName: "detailTitle"
            anchors.centerIn: parent
            width: parent.width - 112
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: detail.title
            textStyle: KivoTheme.titleLarge
        }
        KivoIconButton {
            objectName: "closeButton"
            anchors.right: parent.right
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { detail.close() }
        }
    }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: detail.stage === GoalDetailState.Loading
    }
    OfflineFeatureMessageWidget {
        objectName: "detailOffline"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        visible: detail.stage === GoalDetailState.Offline
        onBackRequested: detail.close()
    }
    Column {
        objectName: "detailError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: detail.stage === GoalDetailState.Failed
        spacing: 12
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: detail.errorText
            color: KivoTheme.error
            textStyle: KivoTheme.bodyMedium
        }
        FFButtonWidget {
            objectName: "detailRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            text: detail.retryText
            options.height: 40
            options.borderRadius: 16
            action: function () { detail.retry() }
        }
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; topMargin: 12 }
        visible: detail.stage === GoalDetailState.Content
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
                            KivoIcon { name: frame.chipIcon; size: 16; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
                            KivoText { objectName: "typeChipText"; text: frame.chipText; textStyle: KivoTheme.labelMedium; color: KivoTheme.primary }
                        }
                    }
                    Loader {
                        objectName: "periodControlSlot"
                        anchors.horizontalCenter: parent.horizontalCenter
                        active: frame.periodControl !== null
                        visible: active
                        sourceComponent: frame.periodControl
                    }
                    KivoProgressRing {
                        objectName: "progressRing"
                        anchors.horizontalCenter: parent.horizontalCenter
                        ratio: frame.figures.ratio
                        color: frame.accent
                        Column {
                            anchors.centerIn: parent
                            KivoText {
                                objectName: "percentText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: frame.figures.percentText
                                textStyle: KivoTheme.headlineSmall
                            }
                            KivoText {
                                objectName: "ringCaption"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: frame.ringCaption
                                textStyle: KivoTheme.bodySmall
                                color: KivoTheme.secondaryText
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: [{label: frame.text("savings_detail.saved"), value: frame.figures.savedText, emphasize: true, name: "savedValue"},
                                    {label: frame.text("goal_detail.remaining"), value: frame.figures.remainingText, emphasize: false, name: "remainingValue"},
                                    {label: frame.figures.goalLabel, value: frame.figures.goalText, emphasize: false, name: "goalValue"}]
                            delegate: Column {
                                required property var modelData
                                required property int index
                                width: summary.width / 3
                                spacing: 4
                                KivoText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    textStyle: KivoTheme.bodySmall
                                    color: KivoTheme.secondaryText
                                }
                                KivoText {
                                    objectName: modelData.name
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.value
                                    textStyle: KivoTheme.titleSmall
                                    color: modelData.emphasize ? frame.accent : KivoTheme.primaryText
                                }
                            }
                        }
                    }
                }
            }

            // The banner once the goal is reached.
            Rectangle {
                objectName: "achievedBanner"
                visible: frame.figures.achieved === true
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
                    text: frame.text("savings_detail.achieved_banner")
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
                    text: frame.text("goal_detail.menu_share")
                    options.height: 36
                    options.borderRadius: 12
                    action: function () { detail.shareAchievement() }
                }
            }

            // The page's own lines under the card.
            Column {
                id: extrasColumn
                width: parent.width
                spacing: 16
            }

            // Activity.
            Item {
                width: parent.width
                height: 24
                KivoText { text: frame.text("goal_detail.activity"); textStyle: KivoTheme.titleMedium }
                KivoText {
                    objectName: "historyCount"
                    anchors.right: parent.right
                    text: detail.countText
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
            EmptyStatsWidget {
                objectName: "historyEmpty"
                visible: detail.rows.length === 0
                width: parent.width
                title: frame.text(frame.emptyTitleKey)
            }
            Repeater {
                objectName: "historyRows"
                model: detail.rows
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
                        onTapped: detail.openRecord(entry.index)
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "addRecordButton"
        visible: detail.stage === GoalDetailState.Content
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 180
        text: frame.text("savings_detail.add_record")
        options.height: 50
        options.borderRadius: 25
        action: function () { detail.addRecord() }
    }

    ConfirmDeleteSavingsDebtGoalWidget {
        id: deleteDialog
        kind: ConfirmDeleteSavingsDebtGoalModel.Savings
        item: detail.savings
    }
}
