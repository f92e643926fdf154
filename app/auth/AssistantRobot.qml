import QtQuick
import Dovra

// The assistant's robot above the sign-in cards, gently bobbing.
Item {
    id: root
    width: 100
    height: 70

    Item {
        id: body
        width: 70
        height: 58
        anchors.horizontalCenter: parent.horizontalCenter
        SequentialAnimation on y {
            loops: Animation.Infinite
            NumberAnimation { from: 8; to: 2; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 2; to: 8; duration: 900; easing.type: Easing.InOutSine }
        }
        Rectangle { x: 33; y: 0; width: 4; height: 10; color: KivoTheme.primary }
        Rectangle { x: 29; y: -4; width: 12; height: 12; radius: 6; color: KivoTheme.primary }
        Rectangle {
            y: 8
            width: 70
            height: 50
            radius: 18
            color: KivoTheme.primary
            Rectangle {
                anchors.centerIn: parent
                width: 54
                height: 32
                radius: 12
                color: "white"
                Rectangle { x: 12; y: 10; width: 9; height: 12; radius: 4.5; color: KivoTheme.primary }
                Rectangle { x: 33; y: 10; width: 9; height: 12; radius: 4.5; color: KivoTheme.primary }
            }
        }
    }
}
