import QtQuick
import QtQuick.Controls
import Dovra

// A challenge's detail page: the goal detail view over the challenge's state, with the
// goal and the end date and the ended banner at the top, the podium (second, first,
// third) with the ranking below it, "Invite friends" and its sheet, the viewer's own
// records by day (pull to read again) with their own loading and error, and "Add
// record". Behaviour lives in ChallengeDetailWidgetState.
GoalDetailView {
    id: page
    objectName: "challengeDetailPage"
    property alias challenge: challengeState.challenge
    readonly property alias inviteSheet: inviteSheet
    readonly property bool recordsShown: challengeState.recordsStage === ChallengeDetailWidgetState.Content

    detail: ChallengeDetailWidgetState { id: challengeState }
    stage: page.stageName(challengeState.stage, {loading: ChallengeDetailWidgetState.Loading, offline: ChallengeDetailWidgetState.Offline,
                                                 failed: ChallengeDetailWidgetState.Failed, missing: ChallengeDetailWidgetState.Missing})
    hasMenu: false
    contentTopMargin: 8
    retryAction: function () { challengeState.reload() }
    refreshAction: retryAction
    rows: recordsShown ? challengeState.records : []
    historyEmptyShown: recordsShown && challengeState.records.length === 0
    emptyTitleKey: "1tpnqdm9" // No record yet. Tap '+' to add your transaction.
    addRecordText: "+  " + page.text("goal_detail.add_record")  // Add record
    historyDelegate: GoalHistoryRow {
        id: entry
        fadesIn: true
        GoalHistoryCard {
            width: entry.width
            record: entry.modelData
            onTapped: challengeState.openRecord(entry.index)
        }
    }

    header: Column {
        spacing: 16
        Item {
            width: parent.width
            height: Math.max(kind.implicitHeight, lines.implicitHeight)
            KivoText {
                id: kind
                text: page.text("l4o6zw0m")  // Savings challenge
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Column {
                id: lines
                anchors.right: parent.right
                spacing: 2
                KivoText {
                    objectName: "goalLine"
                    anchors.right: parent.right
                    text: page.text("fv6gdi5q") + " " + challengeState.goalText  // Goal amount:
                    textStyle: KivoTheme.bodySmall
                }
                KivoText {
                    objectName: "endDateLine"
                    anchors.right: parent.right
                    text: page.text("nzkwsm92") + " " + challengeState.endDateText  // End date:
                    textStyle: KivoTheme.bodySmall
                }
            }
        }

        Rectangle {
            objectName: "endedBanner"
            visible: challengeState.ended
            width: parent.width
            height: 40
            radius: 12
            color: Qt.rgba(KivoTheme.error.r, KivoTheme.error.g, KivoTheme.error.b, 0.12)
            KivoText {
                anchors.centerIn: parent
                text: page.text("r7ha9afp")  // Challenge ended!
                textStyle: KivoTheme.titleSmall
                color: KivoTheme.error
            }
        }
    }
    figures: Rectangle {
        width: parent.width
        height: podiumColumn.implicitHeight + 32
        radius: 20
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        Column {
            id: podiumColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 12
            Row {
                objectName: "podium"
                width: parent.width
                height: 210
                spacing: 8
                Repeater {
                    model: challengeState.podium
                    delegate: Item {
                        id: place
                        required property var modelData
                        required property int index
                        // Second, first, third: the first stands in the middle, raised.
                        readonly property bool first: index === 1
                        readonly property color medal: index === 1 ? "#FFA500" : (index === 0 ? "#C0C0C0" : "#CD7F32")
                        objectName: "podiumPlace_" + modelData.place
                        width: (podiumColumn.width - 16) / 3
                        height: parent.height
                        Column {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            spacing: 4
                            KivoIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "emoji_events"; size: place.first ? 30 : 24; color: place.medal
                            }
                            KivoText {
                                objectName: "placeName"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: place.modelData.name
                                textStyle: KivoTheme.titleSmall
                            }
                            KivoText {
                                objectName: "placeTotal"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: place.modelData.totalText
                                textStyle: KivoTheme.bodySmall
                            }
                            KivoText {
                                objectName: "placeProgress"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: place.modelData.progressText
                                textStyle: KivoTheme.bodySmall
                                color: KivoTheme.secondaryText
                            }
                            Rectangle {
                                width: parent.width
                                height: place.first ? 90 : (place.index === 0 ? 66 : 50)
                                radius: 12
                                gradient: Gradient {
                                    GradientStop { position: 0; color: place.medal }
                                    GradientStop { position: 1; color: Qt.rgba(place.medal.r, place.medal.g, place.medal.b, 0.25) }
                                }
                                KivoText {
                                    anchors.centerIn: parent
                                    text: place.modelData.place
                                    textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {color: "white"})
                                }
                            }
                        }
                    }
                }
            }
            Column {
                objectName: "ranking"
                visible: challengeState.ranking.length > 0
                width: parent.width
                spacing: 12
                Repeater {
                    model: challengeState.ranking
                    delegate: Item {
                        required property var modelData
                        objectName: "rank_" + modelData.rank
                        width: podiumColumn.width
                        height: 32
                        KivoText {
                            id: rankNumber
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            text: modelData.rank
                            textStyle: KivoTheme.titleSmall
                            color: KivoTheme.secondaryText
                        }
                        KivoText {
                            anchors { left: rankNumber.right; right: rankTotal.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            text: modelData.name
                            textStyle: KivoTheme.bodyMedium
                        }
                        KivoText {
                            id: rankTotal
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            text: modelData.totalText
                            textStyle: KivoTheme.titleSmall
                        }
                    }
                }
            }
        }
    }
    extraRows: FFButtonWidget {
        objectName: "inviteFriendsButton"
        width: parent.width
        text: page.text("tturx82q")  // Invite friends
        options.width: width
        options.height: 48
        options.borderRadius: 16
        options.color: KivoTheme.primary
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { inviteSheet.open() }
    }
    historyStatus: [
        KivoSpinner {
            objectName: "recordsLoading"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: challengeState.recordsStage === ChallengeDetailWidgetState.Loading
            color: KivoTheme.primary
        },
        Column {
            objectName: "recordsError"
            visible: challengeState.recordsStage === ChallengeDetailWidgetState.Failed
            width: parent.width
            spacing: 8
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: challengeState.recordsErrorText
                color: KivoTheme.error
                textStyle: KivoTheme.bodyMedium
            }
            GoalRetryButton {
                objectName: "recordsRetry"
                text: challengeState.retryText
                action: function () { challengeState.reload() }
            }
        }
    ]

    ChallengeInviteLinkWidget {
        id: inviteSheet
        challengeId: challengeState.challengeId
        onClosed: challengeState.reload()
    }
}
