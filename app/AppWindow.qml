import QtQuick
import QtQuick.Controls
import Dovra

// The app's one window. Its content is the first page until the app shell takes over.
ApplicationWindow {
    id: window
    objectName: "appWindow"
    width: 390
    height: 844
    visible: true
    title: "Dovra"
    color: "#F7F7FB"

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Dovra"
            font.family: "Inter"
            font.pixelSize: 32
            font.weight: Font.DemiBold
            color: "#1F1F2E"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Money tracker"
            font.family: "Inter"
            font.pixelSize: 16
            color: "#6B6B80"
        }
    }

    // The app's toast and dialogs, above every page.
    PresenterHost {}
}
