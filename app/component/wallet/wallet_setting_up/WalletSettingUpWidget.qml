import QtQuick
import Dovra

// The notice shown while a wallet is being made: a title, what is happening, and
// "Please hold on..." fading in every 2 seconds for as long as the card is shown. It
// takes no input and never closes itself; its caller removes it.
Item {
    id: card
    objectName: "walletSettingUp"
    WalletSettingUpModel {}
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, card.lang) }

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 48

    KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.12); offsetY: 6; blur: 24 }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 24
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
    }
    // A tap on the card only takes the keyboard away.
    TapHandler { onTapped: card.forceActiveFocus() }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        Row {
            spacing: 8
            KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "task_alt"; size: 24; color: KivoTheme.secondary }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.text("cssozk15") // Setting up your wallet
                textStyle: KivoTheme.titleMedium
                font.weight: Font.DemiBold
            }
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("eidkjwz7") // We are currently creating your wallet.
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        KivoText {
            id: holdOn
            objectName: "walletSettingUpHoldOn"
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("wp7shp65") // Please hold on...
            textStyle: KivoTheme.bodyLarge
            color: KivoTheme.primary
            opacity: 0
            SequentialAnimation {
                running: true
                loops: Animation.Infinite
                PropertyAction { target: holdOn; property: "opacity"; value: 0 }
                NumberAnimation {
                    target: holdOn; property: "opacity"; from: 0; to: 1
                    duration: 2000; easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
