import QtQuick
import Dovra

// A photo full screen on black: pinch to zoom between 1 and 3 times the fitted size;
// pinching below 0.3 or the close button closes the viewer.
Rectangle {
    id: root
    property url source
    signal closeRequested()
    color: "black"

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width * photo.zoom
        contentHeight: height * photo.zoom
        clip: true
        Image {
            id: photo
            property real zoom: 1
            width: flick.width * zoom
            height: flick.height * zoom
            source: root.source
            fillMode: Image.PreserveAspectFit
        }
        PinchArea {
            anchors.fill: parent
            property real startZoom: 1
            onPinchStarted: startZoom = photo.zoom
            onPinchUpdated: function (pinch) { photo.zoom = Math.max(0.3, Math.min(3, startZoom * pinch.scale)) }
            onPinchFinished: function (pinch) {
                if (startZoom * pinch.scale < 0.3) root.closeRequested()
                photo.zoom = Math.max(1, photo.zoom)
            }
        }
    }
    KivoIconButton {
        objectName: "expandedImageClose"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 8
        iconName: "close"
        iconSize: 32
        iconColor: "white"
        buttonSize: 48
        action: function () { root.closeRequested() }
    }
}
