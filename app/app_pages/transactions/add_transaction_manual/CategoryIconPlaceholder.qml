import QtQuick
import Dovra

// Stands in for the app's small category icon until it is built: the icon picture in
// a round tile.
Rectangle {
    property string source
    width: 28
    height: 28
    radius: 14
    color: KivoTheme.primary100
    Image {
        anchors.centerIn: parent
        width: 20
        height: 20
        source: parent.source
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
}
