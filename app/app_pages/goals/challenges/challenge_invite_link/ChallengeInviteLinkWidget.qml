import QtQuick
import Dovra

// The sheet with a challenge's invitation link: copy, share, and Close, which closes
// the sheet. It scrolls when the window is too short for it. Behaviour lives in
// ChallengeInviteLinkWidgetState.
KivoSheet {
    id: sheet
    objectName: "challengeInviteLinkSheet"
    property alias challengeId: linkState.challengeId
    readonly property alias sheetState: linkState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, sheet.lang) }

    // At most 520, and at most 90% of what the keyboard leaves of the window.
    readonly property real keyboardHeight: Qt.inputMethod.keyboardRectangle.height
    readonly property real maxHeight: AppSheet.maxHeight(parent ? parent.height : 844, keyboardHeight, 520)
    height: Math.min(implicitHeight, maxHeight)
    y: parent ? parent.height - keyboardHeight - height * risen : 0
    bottomPadding: 24

    ChallengeInviteLinkWidgetState { id: linkState }

    // Its height is the content's, capped by the sheet's own (not derived from the
    // sheet's height, which follows this one).
    Flickable {
        objectName: "inviteLinkScroller"
        width: parent.width
        implicitHeight: Math.min(content.implicitHeight, sheet.maxHeight - sheet.topPadding - sheet.bottomPadding)
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            width: parent.width
            spacing: 16
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: KivoTheme.alternate }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.text("l7kpkm3a")  // "Invite friends"
                textStyle: KivoTheme.titleMedium
            }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // "Share this link with your friends so they can join your challenge."
                text: sheet.text("8a41xnej")
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            WalletInviteLinkBox {
                objectName: "inviteLinkBox"
                width: parent.width
                link: linkState.link
                onCopyRequested: linkState.copyLink()
                onShareRequested: function (anchor) { linkState.shareLink(anchor) }
            }
            ChallengeButton {
                objectName: "inviteLinkClose"
                text: sheet.text("iq8804dq")  // "Close"
                action: function () { sheet.close() }
            }
        }
    }
}
