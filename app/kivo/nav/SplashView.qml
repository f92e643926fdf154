import QtQuick
import Dovra

// Shown in place of every page until the first sign-in state has arrived and the
// splash time is over: a white area with the wordmark centred.
Rectangle {
    objectName: "splashView"
    color: "white"

    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, 420)
        height: width * 0.4
        Text {
            anchors.centerIn: parent
            text: "Dovra"
            font.family: "Inter"
            font.weight: Font.DemiBold
            font.pixelSize: parent.width * 0.22
            color: KivoTheme.primary
        }
    }
}
