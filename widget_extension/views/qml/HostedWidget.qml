import QtQuick

// A widget in the host's window: its view, opened by a click, Enter or Space, its menu
// by a right-click or the menu key.
WidgetView {
    id: hosted
    property QtObject host
    property string instanceId
    focus: true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) hosted.host.openMenu(hosted.instanceId)
            else hosted.host.activate(hosted.instanceId)
        }
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            hosted.host.activate(hosted.instanceId)
            event.accepted = true
        } else if (event.key === Qt.Key_Menu) {
            hosted.host.openMenu(hosted.instanceId)
            event.accepted = true
        }
    }
}
