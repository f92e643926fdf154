import QtQuick
import Dovra

// The invite-link sheet after a wallet was made: it makes the invitation when shown
// online and offers its link. Behaviour lives in CreateWalletInviteLinkWidgetState.
KivoSheet {
    id: sheet
    objectName: "createWalletInviteLinkSheet"
    property alias userName: linkState.userName
    readonly property alias sheetState: linkState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, sheet.lang) }

    height: Math.min(implicitHeight, 520, parent ? parent.height * 0.85 : 520)
    onOpened: linkState.start()

    CreateWalletInviteLinkWidgetState { id: linkState }

    Column {
        width: parent.width
        spacing: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.text("7d38t62e")  // "Invite members"
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // "Share this link with your friends or family so they can join you in managing this wallet."
            text: sheet.text("ith7tax6")
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
        WalletInviteLinkBox {
            objectName: "inviteLinkBox"
            width: parent.width
            link: linkState.link
            onCopyRequested: linkState.copyLink()
            onShareRequested: function (anchor) { linkState.shareLink(anchor) }
        }
        FFButtonWidget {
            objectName: "inviteLinkClose"
            width: parent.width
            text: sheet.text("ok4lbeef")  // "Close"
            options.width: width
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () {
                sheet.close()
                linkState.close()
            }
        }
    }
}
