import QtQuick
import QtQuick.Layouts
import Dovra

// The notice that wallets of different currencies cannot be combined here: a centred
// card with a currency-exchange icon, the title, the message and a full-width button.
KivoPopup {
    id: card
    objectName: "currencyMismatchCard"
    property string title
    property string message
    property string buttonText

    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 400) : 320
    padding: 0
    background: Item {}

    contentItem: Rectangle {
        implicitHeight: column.implicitHeight + 48
        radius: AppRadius.xxlAll
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.primaryBackground
        border.width: 1

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 12
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 56; height: 56; radius: 28
                color: KivoTheme.primary100
                KivoIcon { anchors.centerIn: parent; name: "currency_exchange"; size: 28; color: KivoTheme.primary700 }
            }
            KivoText {
                objectName: "mismatchTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.title
                textStyle: TextStyleHelper.override(KivoTheme.titleLarge, {fontWeight: 600})
            }
            KivoText {
                objectName: "mismatchMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.message
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            FFButtonWidget {
                objectName: "mismatchGotIt"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: card.buttonText
                options.height: 48
                options.borderRadius: 14
                action: function () { card.close() }
            }
        }
    }
}
