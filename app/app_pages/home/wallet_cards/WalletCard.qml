import QtQuick
import QtQuick.Layouts
import Dovra

// One wallet card of the home strip: its kind (credit card or wallet, shared), the
// name and the amount, or "****" and a lock while it is locked; the pencil on the
// selected card outside multiple-wallet mode.
Rectangle {
    id: card
    // An entry of HomePageWidgetState.walletCards.
    required property var entry
    signal tapped()
    signal longPressed()
    signal pencilTapped()

    readonly property color textColor: entry.selected ? KivoTheme.primary700 : KivoTheme.secondaryText

    width: entry.wide ? 156 : 148
    height: 95
    radius: 16
    color: entry.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
    border.width: 1
    border.color: entry.selected ? KivoTheme.primary : KivoTheme.alternate

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
        onPressAndHold: card.longPressed()
    }

    Row {
        x: 10; y: 8
        spacing: 4
        KivoIcon { name: card.entry.credit ? "credit_card" : "account_balance_wallet"; size: 16; color: card.textColor }
        KivoIcon { visible: card.entry.shared; name: "group"; size: 16; color: card.textColor }
    }

    Rectangle {
        objectName: "walletPencil"
        visible: card.entry.showPencil
        anchors { right: parent.right; top: parent.top; margins: 6 }
        width: 24; height: 24
        radius: 6
        color: "transparent"
        border.width: 1
        border.color: KivoTheme.primary300
        KivoIcon { anchors.centerIn: parent; name: "edit"; size: 14; color: KivoTheme.primary }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: card.pencilTapped() }
    }
    KivoIcon {
        objectName: "walletLock"
        visible: card.entry.showLock
        anchors { right: parent.right; top: parent.top; margins: 8 }
        name: "lock"
        size: 16
        color: card.textColor
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 6; margins: 10 }
        spacing: 2
        KivoText {
            objectName: "walletCardName"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: card.entry.name
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: card.entry.selected ? KivoTheme.primaryText : card.textColor})
        }
        KivoText {
            objectName: "walletCardAmount"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: card.entry.amountText
            textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: card.textColor, fontWeight: 600})
        }
    }
}
