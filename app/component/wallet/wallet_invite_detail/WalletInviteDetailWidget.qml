import QtQuick
import QtQuick.Layouts
import Dovra

// What an invite link does and what those who join may and may not do; "Create link"
// writes the invitation and sends `created` with its id. Behaviour lives in
// WalletInviteDetailWidgetState.
Rectangle {
    id: card
    objectName: "walletInviteDetail"
    property alias wallet: detailState.wallet
    readonly property alias dialogState: detailState
    readonly property string lang: LocalizationsScope.languageCode
    signal cancelled()
    signal created(string inviteId)
    function text(key) { return CatalogueText.get(key, card.lang) }

    WalletInviteDetailWidgetState {
        id: detailState
        onCreated: function (inviteId) { card.created(inviteId) }
    }

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    component Point: RowLayout {
        property string key
        property bool allowed
        width: parent ? parent.width : 0
        spacing: 8
        KivoIcon {
            name: parent.allowed ? "check" : "close"
            size: 20
            color: parent.allowed ? KivoTheme.success : KivoTheme.error
        }
        KivoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: card.text(parent.key)
            textStyle: KivoTheme.bodyMedium
        }
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 10
        KivoText {
            width: parent.width
            wrapMode: Text.Wrap
            // "Anyone can follow this link to join the wallet. Only share it with people you trust."
            text: card.text("rny7fyzc")
            textStyle: KivoTheme.bodyMedium
        }
        KivoText {
            width: parent.width
            wrapMode: Text.Wrap
            topPadding: 6
            text: card.text("b4le5txu")  // "People that joined the wallet can:"
            textStyle: KivoTheme.titleSmall
        }
        Point { key: "e3lnk2io"; allowed: true }  // "View & edit shared expenses"
        Point { key: "pd3d0boh"; allowed: true }  // "Add their own transactions"
        Point { key: "00ksycn5"; allowed: true }  // "View details of the wallet"
        KivoText {
            width: parent.width
            topPadding: 6
            text: card.text("0hznvb88")  // "They cannot:"
            textStyle: KivoTheme.titleSmall
        }
        Point { key: "xxbtq7uv"; allowed: false }  // "View your budgets or savings"
        Point { key: "9fg12iuu"; allowed: false }  // "Create or edit wallet categories"
        Point { key: "vnp3zx0l"; allowed: false }  // "Invite or remove other members"
        Point { key: "wwjkevpc"; allowed: false }  // "Edit wallet settings"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: "inviteDetailCancel"
                width: (content.width - 12) / 2
                text: card.text("v9q1yfm7")  // "Cancel"
                options.width: width
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: "inviteDetailCreate"
                width: (content.width - 12) / 2
                text: card.text("5ule441d")  // "Create link"
                options.width: width
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return detailState.createLink() }
            }
        }
    }
}
