import QtQuick

// The add control: one button with a plus and the title.
Rectangle {
    id: view
    property var model: ({})
    readonly property var colors: model.colors || ({})
    radius: height / 2
    color: colors.background || "white"
    border.color: colors.muted || "lightgray"
    border.width: 1
    Row {
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            font.pixelSize: 24
            font.bold: true
            color: view.model.accent || "teal"
        }
        FitText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, view.width - 56)
            text: view.model.title || ""
            size: 13
            minimumScale: 0.8
            font.weight: Font.Medium
            color: view.colors.primary || "black"
        }
    }
}
