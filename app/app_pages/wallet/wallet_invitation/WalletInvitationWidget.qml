import QtQuick
import QtQuick.Layouts
import Dovra

// The page an invitation link opens: who invites, into which wallet, what a member may
// do, and Accept or Decline. It is not left by going back. Behaviour lives in
// WalletInvitationWidgetState.
Item {
    id: page
    objectName: "walletInvitationPage"
    property RoutePageEntry routePage
    property alias inviteId: invitation.inviteId
    property alias isOnboarding: invitation.isOnboarding
    readonly property alias pageState: invitation
    readonly property string lang: LocalizationsScope.languageCode
    readonly property var texts: invitation.texts(page.lang, invitation.inviterName, invitation.walletName)

    function text(key) { return CatalogueText.get(key, page.lang) }

    WalletInvitationWidgetState { id: invitation }
    Component.onCompleted: invitation.pageShown()

    // Back (the key, Escape, the mouse's back button) stays on the page: the page stack
    // leaves it alone.
    readonly property bool blocksBack: true

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    BackendQueryLoadingWidget {
        objectName: "invitationLoading"
        anchors.centerIn: parent
        visible: invitation.loading
    }

    ColumnLayout {
        id: content
        objectName: "invitationContent"
        visible: !invitation.loading
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
        anchors.margins: 24
        spacing: 16
        opacity: 0
        transform: Translate { id: slide; y: -15 }
        onVisibleChanged: if (visible) appear.start()
        ParallelAnimation {
            id: appear
            NumberAnimation { target: content; property: "opacity"; to: 1; duration: 800; easing.type: Easing.InOutQuad }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: 800; easing.type: Easing.InOutQuad }
        }

        Item { Layout.fillHeight: true }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 88; height: 88; radius: 44
            color: KivoTheme.primary
            KivoIcon { anchors.centerIn: parent; name: "account_balance_wallet"; size: 44; color: "white" }
        }
        KivoText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.text("pghk6ml7")  // "You've been invited!"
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
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: walletLine.implicitHeight + 32
            radius: 16
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
            Row {
                id: walletLine
                anchors.centerIn: parent
                spacing: 6
                KivoText { text: page.text("nm7kpl9q"); textStyle: KivoTheme.bodyMedium }  // "Wallet name:"
                KivoText { objectName: "invitedWalletName"; text: page.texts.walletName; textStyle: KivoTheme.titleSmall }
            }
        }
        KivoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: page.text("hkhjd6ev")  // "By accepting this invitation, you'll be able to:"
            textStyle: KivoTheme.titleSmall
        }
        Repeater {
            // "View & edit shared expenses", "Add transactions to the wallet", "View details of the wallet"
            model: ["towxubf5", "3qhnshxk", "261igrcy"]
            delegate: RowLayout {
                required property string modelData
                Layout.fillWidth: true
                spacing: 8
                KivoIcon { name: "check"; size: 20; color: KivoTheme.success }
                KivoText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.text(modelData)
                    textStyle: KivoTheme.bodyMedium
                }
            }
        }
        Item { Layout.fillHeight: true }
    }

    Column {
        id: buttons
        visible: !invitation.loading
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        spacing: 12
        FFButtonWidget {
            objectName: "acceptInvitation"
            width: parent.width
            text: page.text("k5wfsdig")  // "Accept invitation"
            options.width: width
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return invitation.accept() }
        }
        FFButtonWidget {
            objectName: "declineInvitation"
            width: parent.width
            text: page.text("9kdjoljr")  // "Decline invitation"
            options.width: width
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.lightGrey
            options.textStyle: KivoTheme.titleSmall
            action: function () { invitation.decline() }
        }
    }
}
