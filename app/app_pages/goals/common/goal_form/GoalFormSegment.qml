import QtQuick
import Dovra

// One segment of a goal form's choice (a savings goal's type, a loan's direction): its
// icon and its text, in the accent while chosen, and a tap that chooses it.
Rectangle {
    id: segment
    property bool chosen: false
    // The icon's and the text's colour while chosen.
    property color accent: KivoTheme.primary
    property color chosenFill: "transparent"
    property color chosenBorder: accent
    property alias icon: icon.name
    property alias text: label.text
    readonly property alias contentWidth: row.implicitWidth
    property bool tappable: true
    signal tapped()

    radius: 12
    color: chosen ? chosenFill : "transparent"
    border.width: 1
    border.color: chosen ? chosenBorder : KivoTheme.alternate
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        KivoIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            color: segment.chosen ? segment.accent : KivoTheme.secondaryText
        }
        KivoText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            textStyle: KivoTheme.titleSmall
            color: segment.chosen ? segment.accent : KivoTheme.secondaryText
        }
    }
    TapHandler {
        enabled: segment.tappable
        onTapped: segment.tapped()
    }
}
