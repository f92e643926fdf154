import QtQuick
import Dovra

// The island page: the title with a close button, and under it the scene page in a
// web view once it is set up (an empty box before). Escape, the back key and the
// mouse's back button leave, also while the scene holds the keyboard.
Rectangle {
    id: page
    objectName: "dovraIslandPage"
    property RoutePageEntry routePage
    readonly property alias pageState: island
    color: KivoTheme.primaryBackground
    focus: true

    DovraIslandWidgetState { id: island }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        onActivated: island.close()
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        KivoText {
            objectName: "dovraIslandTitle"
            anchors { left: parent.left; right: closeButton.left; verticalCenter: parent.verticalCenter }
            text: island.title
            elide: Text.ElideRight
            textStyle: KivoTheme.headlineSmall
            font.weight: Font.DemiBold
            font.pixelSize: KivoTheme.headlineSmall.fontSize
        }
        KivoIconButton {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            iconName: "close"
            iconSize: 24
            buttonSize: 40
            borderRadius: 20
            action: function () { island.close() }
        }
    }

    Loader {
        id: scene
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 8 }
        active: island.controller !== null
        sourceComponent: WebView {
            objectName: "dovraIslandWebView"
            controller: island.controller
            backgroundColor: KivoTheme.primaryBackground
        }
    }

    // The scene would take the mouse's back button as its own history step.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: island.close()
    }
    Component.onCompleted: island.start()
}
