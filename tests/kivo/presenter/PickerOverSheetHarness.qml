import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A scrolling page with a modal sheet over it (as the import sheet lies over Settings),
// for the presenter's file picker to open over both.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    Flickable {
        objectName: "pageBelow"
        anchors.fill: parent
        contentHeight: 4000
        Rectangle { width: parent.width; height: 4000; color: KivoTheme.alternate }
    }
    KivoSheet {
        objectName: "sheetBelow"
        Flickable {
            objectName: "sheetScroller"
            width: parent.width
            height: 600
            clip: true
            contentHeight: 3000
            Rectangle { width: parent.width; height: 3000; color: KivoTheme.lightGrey }
        }
    }
    PresenterHost {}
}
