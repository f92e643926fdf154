import QtQuick
import Qt.labs.lottieqt
import Dovra

// One card of the personality dialog: the personality's animation above its name, or,
// while locked, the standing lock above the streak it needs. The selected card is
// tinted with an accent border, and only its animation plays.
Rectangle {
    id: card
    property int personalityId
    property string name
    property bool locked: false
    property string lockedText
    property bool selected: false
    signal tapped()

    implicitHeight: 140
    radius: 16
    color: selected ? Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.12) : KivoTheme.primaryBackground
    border.width: selected ? 2 : 1
    border.color: selected ? KivoTheme.primary : KivoTheme.alternate

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 6

        Item {
            width: parent.width
            height: 90
            DovraPersonalityAnimation {
                objectName: "personalityCardAnimation"
                visible: !card.locked
                anchors.centerIn: parent
                width: 90
                height: 90
                personalityId: card.personalityId
                fit: true
                playing: card.selected
            }
            Item {
                objectName: "personalityCardLock"
                visible: card.locked
                anchors.centerIn: parent
                width: 70
                height: 70
                clip: true
                // The lock is drawn on a 200 x 200 canvas.
                LottieAnimation {
                    width: 200
                    height: 200
                    anchors.centerIn: parent
                    scale: 70 / 200
                    source: "qrc:/qt/qml/Dovra/assets/jsons/X2LNI9pvY9.json"
                    autoPlay: false
                }
            }
        }
        KivoText {
            objectName: "personalityCardName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.locked ? card.lockedText : card.name
            textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {
                fontWeight: card.selected ? 600 : 500,
                color: card.selected ? KivoTheme.primaryText : KivoTheme.secondaryText
            })
        }
    }
    TapHandler { onTapped: card.tapped() }
}
