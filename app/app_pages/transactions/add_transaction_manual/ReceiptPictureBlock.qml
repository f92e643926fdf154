import QtQuick
import Dovra

// The forms' attached picture: an "Attach" tile without one; with one, a rounded
// thumbnail that opens the full-screen viewer, and a red remove button on its corner.
Item {
    id: block
    property string imageUrl
    property bool uploading: false
    property string attachText
    signal attachRequested()
    signal removeRequested()

    width: 104
    height: 104

    Rectangle {
        id: attachTile
        objectName: "attachTile"
        visible: block.imageUrl.length === 0
        y: 4
        width: 100
        height: 100
        radius: 12
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1
        Column {
            anchors.centerIn: parent
            spacing: 6
            visible: !block.uploading
            KivoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "add_photo_alternate"
                size: 28
                color: KivoTheme.secondaryText
            }
            KivoText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: block.attachText
                textStyle: KivoTheme.labelMedium
            }
        }
        KivoSpinner {
            anchors.centerIn: parent
            visible: block.uploading
            width: 24
            height: 24
            color: KivoTheme.primary
        }
        TapHandler { onTapped: if (!block.uploading) block.attachRequested() }
    }

    KivoRoundedImage {
        id: thumbnail
        objectName: "imageThumbnail"
        property bool failed: false
        visible: block.imageUrl.length > 0
        y: 4
        width: 100
        height: 100
        radius: 12
        source: failed ? "qrc:/qt/qml/Dovra/assets/images/error_image.png" : block.imageUrl
        asynchronous: true
        opacity: image.status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        Connections {
            target: thumbnail.image
            function onStatusChanged() { if (thumbnail.image.status === Image.Error) thumbnail.failed = true }
        }
        Connections {
            target: block
            function onImageUrlChanged() { thumbnail.failed = false }
        }
        TapHandler { onTapped: viewer.show(block.imageUrl) }
    }

    Rectangle {
        objectName: "removeImageButton"
        visible: thumbnail.visible
        x: thumbnail.x + thumbnail.width - width + 4
        y: 0
        width: 24
        height: 24
        radius: 12
        color: KivoTheme.error
        KivoIcon {
            anchors.centerIn: parent
            name: "close"
            size: 16
            color: "white"
        }
        TapHandler { onTapped: block.removeRequested() }
    }

    ImageViewerDialog { id: viewer }
}
