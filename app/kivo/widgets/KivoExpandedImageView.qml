import QtQuick
import Dovra

// A photo full screen on black: pinch to zoom between 1 and 3 times the fitted size;
// pinching below 0.3 or the close button closes the viewer. A photo that cannot be
// loaded shows `fallbackSource` instead; with `fadeDuration` the photo fades in.
Rectangle {
    id: root
    property url source
    property url fallbackSource
    property int fadeDuration: 0
    signal closeRequested()
    color: "black"
    onSourceChanged: photo.failed = false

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
            property bool failed: false
            source: failed && root.fallbackSource.toString().length > 0 ? root.fallbackSource : root.source
            fillMode: Image.PreserveAspectFit
            onStatusChanged: if (status === Image.Error) failed = true
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: root.fadeDuration } }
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
