import QtQuick
import QtQuick.Layouts
import Dovra

// The page a challenge invitation link opens: who invites, to which challenge, and
// Accept or Decline. It is not left by going back. Behaviour lives in
// ChallengeInvitationWidgetState.
Item {
    id: page
    objectName: "challengeInvitationPage"
    property RoutePageEntry routePage
    property alias challengeId: invitation.challengeId
    readonly property alias pageState: invitation
    readonly property string lang: LocalizationsScope.languageCode
    readonly property var texts: invitation.texts(page.lang, invitation.inviterName, invitation.challengeTitle)

    function text(key) { return CatalogueText.get(key, page.lang) }

    ChallengeInvitationWidgetState { id: invitation }
    Component.onCompleted: invitation.pageShown()

    // Back (the key, Escape, the mouse's back button) stays on the page.
    readonly property bool blocksBack: true

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    BackendQueryLoadingWidget {
        objectName: "invitationLoading"
        anchors.centerIn: parent
        visible: invitation.loading
    }

    AdaptivePageBody {
        id: content
        objectName: "invitationContent"
        visible: !invitation.loading
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
        opacity: 0
        transform: Translate { id: slide; y: -15 }
        onVisibleChanged: if (visible) appear.start()
        ParallelAnimation {
            id: appear
            NumberAnimation { target: content; property: "opacity"; to: 1; duration: 800; easing.type: Easing.InOutQuad }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: 800; easing.type: Easing.InOutQuad }
        }

        ColumnLayout {
            x: 24
            width: content.width - 48
            spacing: 16
            Item { Layout.preferredHeight: 48 }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 88; height: 88; radius: 44
                color: KivoTheme.primary
                KivoIcon { anchors.centerIn: parent; name: "emoji_events"; size: 44; color: "white" }
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.text("xd7kdapa")  // "You've been invited!"
                textStyle: KivoTheme.headlineSmall
            }
            KivoText {
                objectName: "inviterLine"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.texts.inviterLine
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            GoalPanel {
                id: titleCard
                Layout.fillWidth: true
                implicitHeight: titleLine.implicitHeight + 32
                radius: 16
                Row {
                    id: titleLine
                    anchors.centerIn: parent
                    spacing: 6
                    KivoText { id: titleLabel; text: page.text("yzx736mk"); textStyle: KivoTheme.bodyMedium }  // "Challenge name:"
                    KivoText {
                        objectName: "invitedChallengeTitle"
                        anchors.baseline: titleLabel.baseline
                        // A long title is cut short inside the card.
                        width: Math.min(implicitWidth, titleCard.width - 32 - titleLabel.width - titleLine.spacing)
                        elide: Text.ElideRight
                        text: page.texts.challengeTitle
                        textStyle: KivoTheme.titleSmall
                    }
                }
            }
        }
    }

    Column {
        id: buttons
        visible: !invitation.loading
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        spacing: 12
        ChallengeButton {
            objectName: "acceptChallenge"
            text: page.text("x5ugof0l")  // "Accept challenge"
            action: function () { return invitation.accept() }
        }
        ChallengeButton {
            objectName: "declineChallenge"
            text: page.text("83j9ubvw")  // "Decline challenge"
            options.color: KivoTheme.lightGrey
            options.textStyle: KivoTheme.titleSmall
            action: function () { invitation.decline() }
        }
    }
}
