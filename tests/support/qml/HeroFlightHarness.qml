import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A phone-sized window with a thumbnail and the picture viewer that opens from it.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    property alias viewer: viewer
    property string picture

    Rectangle {
        objectName: "thumbnail"
        x: 40
        y: 120
        width: 90
        height: 90
        color: "grey"
        TapHandler { onTapped: viewer.show(window.picture, parent) }
    }
    ImageViewerDialog { id: viewer }
}
