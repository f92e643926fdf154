import QtQuick

// The add widget: a large plus over the title, centred.
Item {
    id: view
    property var model: ({})
    Column {
        anchors.centerIn: parent
        width: parent.width - 28
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "+"
            font.pixelSize: 46
            font.bold: true
            color: view.model.accent || "teal"
        }
        FitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.model.title || ""
            size: 12
            minimumScale: 0.8
            font.weight: Font.Medium
            color: view.model.colors ? view.model.colors.secondary : "gray"
        }
    }
}
