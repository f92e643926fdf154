import QtQuick
import QtQuick.Controls
import Dovra

// Opens the picture viewer over the whole window, fading in and out; lists open it
// from a row's picture icon and the forms from their thumbnail.
KivoPopup {
    id: dialog
    objectName: "imageViewerDialog"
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

    contentItem: ImageViewerWidget {
        imageUrl: dialog.imageUrl
        // A tap on the viewer takes the keyboard focus away from any field.
        TapHandler { onTapped: dialog.forceActiveFocus() }
        onCloseRequested: dialog.close()
    }
}
