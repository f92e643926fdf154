import QtQuick
import QtQuick.Controls
import Dovra

// A chat picture full screen, fading in and out from its thumbnail.
KivoPopup {
    id: viewer
    objectName: "chatPictureViewer"
    property string imageUrl

    function show(url) {
        imageUrl = url
        open()
    }

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: false
    background: Item {}
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }

    contentItem: KivoExpandedImageView {
        source: viewer.imageUrl
        fallbackSource: "qrc:/qt/qml/Dovra/assets/images/error_image.png"
        fadeDuration: 300
        onCloseRequested: viewer.close()
    }
}
