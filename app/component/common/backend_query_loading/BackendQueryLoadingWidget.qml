import QtQuick
import Dovra

// The large loading animation shown while a page waits for its data. The choice is
// read on each build, so a changed remote value shows the next time.
Item {
    id: root
    readonly property loadingAnimation animation: LoadingAnimations.current()
    implicitWidth: animation.size
    implicitHeight: animation.size

    // A gold coin turning about its vertical axis.
    Item {
        visible: root.animation.id === "default"
        anchors.centerIn: parent
        width: root.animation.size * 0.7
        height: width
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: KivoTheme.gold
            border.color: Qt.darker(KivoTheme.gold, 1.2)
            border.width: width * 0.06
            KivoIcon { anchors.centerIn: parent; name: "attach_money"; size: parent.width * 0.55; color: "white" }
        }
        transform: Rotation {
            origin.x: root.animation.size * 0.35
            axis { x: 0; y: 1; z: 0 }
            NumberAnimation on angle { from: 0; to: 360; duration: 1600; loops: Animation.Infinite }
        }
    }
    // A ball bouncing on its shadow.
    Item {
        visible: root.animation.id === "football"
        anchors.fill: parent
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.85
            width: parent.width * 0.3; height: 8; radius: 4
            color: "#22000000"
        }
        Text {
            id: ball
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\u26BD"
            font.family: "Noto Color Emoji"
            font.pixelSize: root.animation.size * 0.35
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: root.animation.size * 0.5; to: root.animation.size * 0.1; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { from: root.animation.size * 0.1; to: root.animation.size * 0.5; duration: 450; easing.type: Easing.InQuad }
            }
        }
    }
}
