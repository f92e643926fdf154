import QtQuick
import QtQuick.Layouts

// The island widget: a message, the small layout (picture, mascot, bubble) or the
// medium one (texts beside the picture).
Item {
    id: view
    property var model: ({})
    readonly property var colors: model.colors || ({})
    readonly property color brown: Qt.rgba(0.54, 0.35, 0, 1)
    clip: true

    WidgetMessage {
        visible: view.model.layout === "message"
        margin: 14
        size: 13
        font.weight: Font.Medium
        color: view.colors.primary || "black"
        text: view.model.message || ""
    }

    Item {
        visible: view.model.layout === "small"
        anchors.fill: parent
        IslandPicture { anchors.fill: parent; source: view.model.layout === "small" ? view.model.picture : ""; foggy: view.model.foggy || false }
        Image {
            visible: source != ""
            source: view.model.layout === "small" ? (view.model.mascot || "") : ""
            width: 94; height: 94
            x: -4; y: parent.height - 94 + 6
            asynchronous: false; cache: false
        }
        SpeechBubble {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 9 }
            text: view.model.bubble || ""
            warn: view.model.warn || false
        }
    }

    RowLayout {
        visible: view.model.layout === "medium"
        anchors.fill: parent
        spacing: 0
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.topMargin: 14; Layout.bottomMargin: 14; Layout.leftMargin: 16; Layout.rightMargin: 6
            Text { text: view.model.title || ""; font.pixelSize: 11; font.weight: Font.DemiBold; color: Qt.rgba(0, 0.51, 0.54, 1); Layout.fillWidth: true; elide: Text.ElideRight }
            Text {
                text: view.model.headline || ""
                font.pixelSize: 17; font.bold: true
                color: view.colors.primary || "black"
                wrapMode: Text.WordWrap; maximumLineCount: 3; elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                visible: text !== ""
                text: view.model.subtitle || ""
                font.pixelSize: 12
                font.weight: view.model.warn ? Font.DemiBold : Font.Normal
                color: view.model.warn ? view.brown : (view.colors.secondary || "gray")
                wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Item {
            Layout.preferredWidth: 168
            Layout.fillHeight: true
            IslandPicture { anchors.fill: parent; source: view.model.layout === "medium" ? view.model.picture : ""; foggy: view.model.foggy || false }
            Image {
                visible: source != ""
                source: view.model.layout === "medium" ? (view.model.mascot || "") : ""
                width: 90; height: 90
                x: -10; y: parent.height - 90 + 6
                asynchronous: false; cache: false
            }
        }
    }
}
