import QtQuick

// A picture with its corners rounded by `radius`, cropped to fill its box unless told
// otherwise. `image` is the picture item, for its status and source size.
KivoMask {
    id: root
    property alias source: picture.source
    property alias fillMode: picture.fillMode
    property alias asynchronous: picture.asynchronous
    property alias image: picture

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
}
