import QtQuick
import QtQuick.Dialogs
import Dovra

// Placed once at the root of the window: shows the app's toast and dialogs.
Item {
    anchors.fill: parent
    z: 1000
    AppToast {}
    DialogHost {}
    MediaSourceSheet {}
    FileDialog {
        id: filePicker
        nameFilters: AppPresenter.filePickFilters
        onAccepted: AppPresenter.finishFilePick(selectedFile)
        onRejected: AppPresenter.finishFilePick("")
    }
    Connections {
        target: AppPresenter
        function onFilePickChanged() { if (AppPresenter.filePickOpen) filePicker.open() }
    }
    Component.onCompleted: AppPresenter.hostAttached = true
    Component.onDestruction: AppPresenter.hostAttached = false
}
