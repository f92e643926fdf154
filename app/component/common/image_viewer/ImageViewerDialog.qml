import QtQuick
import QtQuick.Controls
import Dovra

// Opens the picture viewer over the whole window. Shown from a thumbnail, the picture
// flies from the thumbnail's place to its place in the viewer, and back on closing;
// otherwise the viewer fades in and out (lists open it from a row's picture icon).
KivoPopup {
    id: dialog
    objectName: "imageViewerDialog"
    property string imageUrl
    // The thumbnail the picture flies from and back to; none for a fade.
    property Item flightSource: null
    readonly property bool flies: flightSource !== null

    function show(url, fromItem) {
        imageUrl = url
        flightSource = fromItem || null
        open()
    }
    // The thumbnail's rectangle, and the picture's once fitted into the viewer.
    function thumbnailRect() {
        return flightSource.mapToItem(stage, 0, 0, flightSource.width, flightSource.height)
    }
    function viewerRect() {
        return flight.fittedRect(Qt.rect(0, 0, stage.width, stage.height), flight.implicitWidth, flight.implicitHeight)
    }
    function closeViewer() {
        if (!flies || !opened) {
            close()
            return
        }
        view.opacity = 0
        flight.returning = true
        flight.fly(viewerRect(), thumbnailRect())
    }

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: false
    background: Item {}
    enter: Transition { NumberAnimation { property: "opacity"; from: dialog.flies ? 1 : 0; to: 1; duration: 300 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: dialog.flies ? 0 : 300 } }
    onAboutToShow: view.opacity = flies ? 0 : 1
    onOpened: {
        if (!flies) return
        view.opacity = 1
        flight.returning = false
        flight.fly(thumbnailRect(), viewerRect())
    }

    contentItem: Item {
        id: stage
        ImageViewerWidget {
            id: view
            anchors.fill: parent
            imageUrl: dialog.imageUrl
            Behavior on opacity { enabled: dialog.flies; NumberAnimation { duration: ReduceMotion.enabled ? 0 : 300 } }
            // A tap on the viewer takes the keyboard focus away from any field.
            TapHandler { onTapped: dialog.forceActiveFocus() }
            onCloseRequested: dialog.closeViewer()
        }
        KivoHeroFlight {
            id: flight
            property bool returning: false
            source: dialog.imageUrl
            onLanded: if (returning) dialog.close()
        }
    }
}
