import QtQuick
import Dovra

// A receipt picture full screen on black, fitted inside, with pinch zoom and a close
// button; the app's error picture stands in for one that cannot be loaded.
Item {
    id: root
    objectName: "imageViewer"
    property string imageUrl
    signal closeRequested()

    ImageViewerWidgetState {
        id: viewerState
        imageUrl: root.imageUrl
    }

    KivoExpandedImageView {
        objectName: "imageViewerView"
        anchors.fill: parent
        source: viewerState.imageUrl
        fallbackSource: viewerState.errorImageUrl
        fadeDuration: 500
        onCloseRequested: root.closeRequested()
    }
}
