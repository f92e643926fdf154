import QtQuick
import Dovra

// A chip-shaped placeholder with a shimmer that sweeps across it every 800 ms.
Rectangle {
    id: ghost
    height: 44
    radius: 14
    color: KivoTheme.lightGrey
    clip: true

    Rectangle {
        id: sweep
        width: ghost.width * 0.6
        height: ghost.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(KivoTheme.alternate.r, KivoTheme.alternate.g, KivoTheme.alternate.b, 0.9) }
            GradientStop { position: 1; color: "transparent" }
        }
        NumberAnimation on x {
            from: -sweep.width
            to: ghost.width
            duration: 800
            loops: Animation.Infinite
        }
    }
}
