import QtQuick
import Dovra

// The home page's bank sync promotion: an invitation to connect the bank, tappable as a
// whole, with a close button (a spinner while the connect sheet is being prepared).
// Behaviour lives in BankSyncPromoCardState; nothing shows while it must not.
Item {
    id: card
    objectName: "bankSyncPromoCard"
    property alias cardState: promo
    property alias walletId: promo.walletId
    property alias walletName: promo.walletName
    property alias currencyCode: promo.currencyCode
    property alias multipleWalletMode: promo.multipleWalletMode
    property alias profileCreatedAt: promo.profileCreatedAt
    visible: promo.shown
    implicitHeight: promo.shown ? face.implicitHeight : 0

    BankSyncPromoCardState { id: promo }
    Component.onCompleted: promo.start()

    Rectangle {
        id: face
        width: parent.width
        implicitHeight: texts.implicitHeight + 28
        radius: 16
        color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.10)
        border.width: 1
        border.color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.5)
        MouseArea {
            objectName: "bankSyncPromoTap"
            anchors.fill: parent
            onClicked: promo.tap()
        }
        KivoIcon {
            id: icon
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            name: "account_balance"
            color: KivoTheme.primary
        }
        Column {
            id: texts
            anchors { left: icon.right; leftMargin: 12; right: closeSlot.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 2
            KivoText { width: parent.width; wrapMode: Text.WordWrap; text: promo.title; textStyle: KivoTheme.titleSmall }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: promo.subtitle
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
        Item {
            id: closeSlot
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 36; height: 36
            KivoSpinner { anchors.centerIn: parent; width: 16; height: 16; color: KivoTheme.primary; visible: promo.sheetLoading }
            KivoIconButton {
                objectName: "bankSyncPromoClose"
                anchors.centerIn: parent
                visible: !promo.sheetLoading
                iconName: "close"
                iconSize: 18
                buttonSize: 32
                iconColor: KivoTheme.secondaryText
                action: function () { promo.close() }
            }
        }
    }
}
