import QtQuick
import QtQuick.Layouts
import Dovra

// The place of the dashboard while no wallet is selected: a small animation of a hand
// choosing a wallet, and the message under it, which grows into place once.
Item {
    id: root
    objectName: "emptyWalletWidget"
    property string message

    implicitHeight: 200

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0

        // The selection animation, drawn from the icon font.
        Item {
            objectName: "emptyWalletAnimation"
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            Rectangle {
                id: walletTile
                anchors.centerIn: parent
                width: 88; height: 64; radius: 14
                color: KivoTheme.primary50
                border.width: 2
                border.color: KivoTheme.primary300
                KivoIcon { anchors.centerIn: parent; name: "account_balance_wallet"; size: 36; color: KivoTheme.primary }
            }
            KivoIcon {
                id: hand
                name: "touch_app"
                size: 40
                color: KivoTheme.primaryText
                x: walletTile.x + walletTile.width - 18
                y: walletTile.y + walletTile.height - 8
                SequentialAnimation on y {
                    loops: Animation.Infinite
                    NumberAnimation { to: walletTile.y + walletTile.height - 22; duration: 500; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: walletTile.y + walletTile.height - 8; duration: 500; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: 300 }
                }
            }
        }

        KivoText {
            id: messageText
            objectName: "emptyWalletMessage"
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: KivoTheme.bodyMedium
            opacity: 0
            scale: 2
            ParallelAnimation {
                running: true
                SequentialAnimation {
                    PauseAnimation { duration: 300 }
                    NumberAnimation { target: messageText; property: "opacity"; to: 1; duration: 600; easing.type: Easing.InOutQuad }
                }
                SequentialAnimation {
                    PauseAnimation { duration: 300 }
                    NumberAnimation { target: messageText; property: "scale"; to: 1; duration: 600; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
