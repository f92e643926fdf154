import QtQuick
import Dovra

// The streak's art, 200 by 200: a flame that flickers while the streak lives, and the
// same flame in grey, still, when there is none.
Item {
    id: flame
    property bool lit: false
    width: 200
    height: 200

    Rectangle {
        id: halo
        anchors.centerIn: parent
        width: 150
        height: 150
        radius: 75
        color: flame.lit ? Qt.rgba(1, 0.65, 0, 0.15) : Qt.rgba(0.5, 0.5, 0.5, 0.12)
    }
    KivoIcon {
        id: icon
        anchors.centerIn: parent
        name: "local_fire_department"
        size: 140
        color: flame.lit ? KivoTheme.gold : KivoTheme.alternate
        transformOrigin: Item.Bottom
    }
    SequentialAnimation {
        id: glow
        running: flame.lit
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation { target: icon; property: "scale"; from: 1; to: 1.08; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { target: halo; property: "scale"; from: 1; to: 1.12; duration: 600; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: icon; property: "scale"; from: 1.08; to: 1; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { target: halo; property: "scale"; from: 1.12; to: 1; duration: 600; easing.type: Easing.InOutQuad }
        }
        onStopped: { icon.scale = 1; halo.scale = 1 }
    }
}
