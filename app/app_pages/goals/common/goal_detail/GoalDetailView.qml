import QtQuick
import QtQuick.Controls
import Dovra

// The detail page of every goal kind, the root of each kind's page: the top bar (the
// menu, the title, the close button), the loading, offline and error views, and the
// scrolled page: the kind's `header`, its `figures` (the summary card or the podium),
// the banner once reached, its `extraRows`, the activity by day (one `historyDelegate`
// per row) and "Add record". The defaults read a GoalDetailState; a kind whose state
// reads otherwise sets the texts, the stage and the actions. The page's own children
// (its dialogs, its own buttons) are drawn over the page.
Item {
    id: view
    property RoutePageEntry routePage
    // The page's state: title, figures, errorText, retryText, countText, rows and its
    // actions (start, close, addRecord; retry, editGoal, openRecord, shareAchievement
    // unless the kind gives its own).
    required property QtObject detail
    readonly property QtObject pageState: detail

    // "loading", "offline", "failed", "missing" (the error without its retry) or
    // "content"; any other value shows only the top bar and what the kind draws.
    property string stage: view.stageName(detail.stage, {loading: GoalDetailState.Loading, offline: GoalDetailState.Offline,
                                                         failed: GoalDetailState.Failed, missing: GoalDetailState.Missing})
    property string title: detail.title
    property string errorText: detail.errorText
    // The error as an icon over plain text rather than a red text.
    property bool errorIconShown: false
    property string countText: detail.countText
    property var rows: detail.rows
    property bool historyEmptyShown: rows.length === 0
    property string emptyTitleKey: "js993nlq"
    // The catalogue key of the banner shown once the goal is reached; empty: none.
    property string bannerKey: ""
    property string addRecordText: view.text("goal_detail.add_record")
    property Item addButton: FFButtonWidget {
        objectName: "addRecordButton"
        visible: view.stage === "content"
        // Its parent is the page once taken in (below).
        anchors { horizontalCenter: parent ? parent.horizontalCenter : undefined; bottom: parent ? parent.bottom : undefined; bottomMargin: 24 }
        width: Math.max(180, implicitWidth)
        text: view.addRecordText
        options.paddingHorizontal: 24
        options.height: 50
        options.borderRadius: 25
        action: function () { view.detail.addRecord() }
    }
    property int contentTopMargin: 12

    // The three-dot menu (edit, share, delete); without it the title starts at the left.
    property bool hasMenu: true
    property bool menuAndTitleShown: true
    property bool sharable: true
    // Whether "Share achievement" waits for the goal to be reached.
    property bool shareOnlyWhenReached: false
    // The dialog the menu's "Delete" opens.
    property DeleteConfirmationPopup deleteDialog: null
    signal deleteRequested()

    property var retryAction: function () { view.detail.retry() }
    property var editAction: function () { view.detail.editGoal() }
    // Pulling past the top runs it; null: the page does not refresh so.
    property var refreshAction: null

    property Component header: null
    property Component figures: null
    property alias extraRows: extra.data
    // Shown between the activity heading and the rows (the rows' own loading or error).
    property alias historyStatus: historyStatusColumn.data
    // Whether the rows fade in as they appear (with the default delegate).
    property bool historyFadesIn: false
    property Component historyDelegate: GoalHistoryRow {
        id: entry
        fadesIn: view.historyFadesIn
        GoalHistoryCard {
            width: entry.width
            record: entry.modelData
            onTapped: view.detail.openRecord(entry.index)
        }
    }

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, view.lang) }
    // The name of a state's stage among its type's stages ({loading, offline, failed,
    // missing}, those it has); any other stage is the content.
    function stageName(value, stages) {
        for (const name in stages)
            if (stages[name] !== undefined && stages[name] === value) return name
        return "content"
    }
    readonly property bool reached: detail.figures !== undefined && detail.figures.achieved === true

    Keys.onEscapePressed: detail.close()
    onDeleteRequested: if (view.deleteDialog) view.deleteDialog.open()
    Component.onCompleted: Qt.callLater(detail.start)

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        GoalBarButton {
            objectName: "detailMenuButton"
            visible: view.hasMenu && view.menuAndTitleShown
            iconName: "more_vert"
            action: function () { menu.popup() }
            KivoMenu {
                id: menu
                MenuItem { objectName: "menuEdit"; text: view.text("goal_detail.menu_edit"); onTriggered: view.editAction() }
                MenuItem {
                    objectName: "menuShare"
                    visible: view.sharable && (!view.shareOnlyWhenReached || view.reached)
                    height: visible ? implicitHeight : 0
                    text: view.text("goal_detail.share_achievement")
                    onTriggered: view.detail.shareAchievement()
                }
                MenuItem { objectName: "menuDelete"; text: view.text("goal_detail.menu_delete"); onTriggered: view.deleteRequested() }
            }
        }
        KivoText {
            objectName: "detailTitle"
            visible: view.menuAndTitleShown
            anchors.verticalCenter: parent.verticalCenter
            x: view.hasMenu ? 56 : 0
            width: parent.width - (view.hasMenu ? 112 : 48)
            horizontalAlignment: view.hasMenu ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            text: view.title
            textStyle: KivoTheme.titleLarge
        }
        GoalCloseButton { action: function () { view.detail.close() } }
    }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: view.stage === "loading"
    }
    OfflineFeatureMessageWidget {
        objectName: "detailOffline"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        visible: view.stage === "offline"
        onBackRequested: view.detail.close()
    }
    GoalErrorMessage {
        objectName: "detailError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: view.stage === "failed" || view.stage === "missing"
        spacing: 12
        text: view.errorText
        iconShown: view.errorIconShown
        textName: "detailErrorText"
        retryName: "detailRetry"
        retryShown: view.stage === "failed"
        retryText: view.detail.retryText
        retryAction: function () { view.retryAction() }
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; topMargin: view.contentTopMargin }
        visible: view.stage === "content"
        contentHeight: body.implicitHeight + 120
        clip: true
        onDragEnded: if (view.refreshAction !== null && contentY < -70) view.refreshAction()

        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 16

            Loader {
                width: parent.width
                active: view.header !== null
                sourceComponent: view.header
            }
            Loader {
                width: parent.width
                active: view.figures !== null
                sourceComponent: view.figures
            }

            Rectangle {
                objectName: "achievedBanner"
                visible: view.bannerKey !== "" && view.reached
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
                    text: view.text(view.bannerKey)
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
                    text: view.text("goal_detail.menu_share")
                    options.height: 36
                    options.borderRadius: 12
                    action: function () { view.detail.shareAchievement() }
                }
            }

            Column {
                id: extra
                width: parent.width
                spacing: 16
            }

            Item {
                width: parent.width
                height: 24
                KivoText { text: view.text("goal_detail.activity"); textStyle: KivoTheme.titleMedium }
                KivoText {
                    objectName: "historyCount"
                    anchors.right: parent.right
                    text: view.countText
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
            Column {
                id: historyStatusColumn
                width: parent.width
                spacing: 16
            }
            EmptyStatsWidget {
                objectName: "historyEmpty"
                visible: view.historyEmptyShown
                width: parent.width
                title: view.text(view.emptyTitleKey)
            }
            Repeater {
                objectName: "historyRows"
                model: view.rows
                delegate: view.historyDelegate
            }
        }
    }

    // Drawn over the page, as Control draws its background: a kind may give its own.
    Binding { target: view.addButton; property: "parent"; value: view; when: view.addButton !== null }
    // The state opens the celebration over this page.
    Binding { target: view.detail; property: "routePage"; value: view.routePage }
}
