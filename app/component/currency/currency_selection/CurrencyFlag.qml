import QtQuick
import Dovra

// A currency's flag in a 28-wide box: an emoji flag in the colour emoji font, or a
// flag picture 24 wide (the catalogue's own, or its placeholder).
Item {
    id: flag
    property string emoji
    property string picture
    width: 28
    height: 24

    Text {
        anchors.centerIn: parent
        visible: flag.picture.length === 0
        text: flag.emoji
        font.family: "Noto Color Emoji"
        font.pixelSize: 20
    }
    Image {
        anchors.centerIn: parent
        visible: flag.picture.length > 0
        source: flag.picture
        width: 24
        height: 18
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
