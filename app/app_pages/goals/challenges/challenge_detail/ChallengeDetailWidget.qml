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
    historyFadesIn: true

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
    figures: ChallengeStandings {
        width: parent.width
        podium: challengeState.podium
        ranking: challengeState.ranking
    }
    extraRows: ChallengeButton {
        objectName: "inviteFriendsButton"
        text: page.text("tturx82q")  // Invite friends
        action: function () { inviteSheet.open() }
    }
    historyStatus: [
        KivoSpinner {
            objectName: "recordsLoading"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: challengeState.recordsStage === ChallengeDetailWidgetState.Loading
            color: KivoTheme.primary
        },
        GoalErrorMessage {
            objectName: "recordsError"
            visible: challengeState.recordsStage === ChallengeDetailWidgetState.Failed
            width: parent.width
            spacing: 8
            text: challengeState.recordsErrorText
            retryName: "recordsRetry"
            retryText: challengeState.retryText
            retryAction: function () { challengeState.reload() }
        }
    ]

    ChallengeInviteLinkWidget {
        id: inviteSheet
        challengeId: challengeState.challengeId
        onClosed: challengeState.reload()
    }
}
