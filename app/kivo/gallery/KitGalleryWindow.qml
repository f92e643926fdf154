import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The window of --kit-gallery: the kit gallery, scrollable, with the app's toast
// and dialogs above it.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    title: "Dovra kit"
    color: KivoTheme.primaryBackground
    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: gallery.implicitHeight
        KitGalleryPage { id: gallery; width: parent.width; height: implicitHeight }
    }
    PresenterHost {}
}
