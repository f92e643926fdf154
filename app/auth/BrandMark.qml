import QtQuick
import Dovra

// The sign-in providers' marks, drawn simply: a four-colour "G", and an apple.
Item {
    id: root
    property string kind: "google"
    width: 22
    height: 22

    Text {
        visible: root.kind === "google"
        anchors.centerIn: parent
        text: "G"
        font.family: "Inter"
        font.pixelSize: 20
        font.weight: Font.Black
        color: "#4285F4"
        Rectangle { x: 2; y: 15; width: 7; height: 3; color: "#34A853"; radius: 1 }
        Rectangle { x: 2; y: 3; width: 6; height: 3; color: "#EA4335"; radius: 1 }
    }

    Item {
        visible: root.kind === "apple"
        anchors.fill: parent
        Rectangle { x: 2; y: 6; width: 10; height: 14; radius: 5; color: KivoTheme.primaryText }
        Rectangle { x: 8; y: 6; width: 10; height: 14; radius: 5; color: KivoTheme.primaryText }
        Rectangle {
            x: 10; y: 0; width: 4; height: 7; radius: 2
            rotation: 35
            color: KivoTheme.primaryText
        }
    }
}
