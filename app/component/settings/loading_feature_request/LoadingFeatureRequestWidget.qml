import QtQuick
import Dovra

// The placeholder of a feature request's card while the user's vote on it is read: a
// light grey card with a faint shadow and a white shimmer crossing it every 800 ms, for
// as long as it is shown.
Item {
    id: root
    objectName: "loadingFeatureRequest"
    LoadingFeatureRequestModel {}
    implicitHeight: 120

    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 6 }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 12
        color: KivoTheme.lightGrey
    }
    KivoShimmerBand {
        anchors.fill: card
        radius: card.radius
        tiltDegrees: 30
        NumberAnimation on progress {
            running: root.visible
            from: 0
            to: 1
            duration: 800
            easing.type: Easing.InOutQuad
            loops: Animation.Infinite
        }
    }
}
