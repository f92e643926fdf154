import QtQuick
import Dovra

// Placed once at the root of the window: shows the app's toast and dialogs.
Item {
    anchors.fill: parent
    z: 1000
    // A press on a popup never reaches the page's tap handlers below (the toast lets it through).
    PopupPressGuard {}
    AppToast {}
    DialogHost {}
    ViewDialogHost {}
    MediaSourceSheet {}
    KivoFilePicker {}
    KivoSaveFilePicker {}
    Component.onCompleted: AppPresenter.hostAttached = true
    Component.onDestruction: AppPresenter.hostAttached = false
}
