import QtQuick
import Dovra

// The home page's update check: it draws nothing of its own and runs the check once the
// page's first frame is up. Behaviour lives in AutoUpdateCheckerWidgetState.
Item {
    id: checker
    objectName: "autoUpdateChecker"
    readonly property alias checkerState: state
    AutoUpdateCheckerWidgetState { id: state }
    Component.onCompleted: Qt.callLater(state.firstFrameShown)
}
