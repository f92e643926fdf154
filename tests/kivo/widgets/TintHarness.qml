import QtQuick
import Dovra

// A round red shape, and the large assistant figure, each under a tint.
Rectangle {
    id: harness
    width: 390
    height: 420
    color: "white"
    property real strength: 0
    property color shapeColor: "#ff0000"
    property real avatarStrength: 0

    KivoTint {
        objectName: "shapeTint"
        x: 20
        y: 20
        width: 80
        height: 80
        strength: harness.strength
        Rectangle { width: 80; height: 80; radius: 40; color: harness.shapeColor }
    }
    KivoTint {
        objectName: "avatarTint"
        x: 120
        y: 20
        width: avatar.implicitWidth
        height: avatar.implicitHeight
        strength: harness.avatarStrength
        DovraPersonalityHugeWidget { id: avatar }
    }
}
