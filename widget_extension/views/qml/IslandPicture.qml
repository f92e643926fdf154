import QtQuick

// The island picture filling its space, its aspect kept, under fog when foggy.
Item {
    property alias source: picture.source
    property bool foggy: false
    clip: true
    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: false
    }
    Rectangle {
        anchors.fill: parent
        visible: parent.foggy
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.84, 0.87, 0.89, 0.8) }
            GradientStop { position: 1; color: Qt.rgba(0.84, 0.87, 0.89, 0.5) }
        }
    }
}
