import QtQuick
import QtQuick.Controls

// A tiny component that proves the QML test helper: a button, a field and a label.
Rectangle {
    width: 200
    height: 120
    color: "white"
    property int count: 0

    Column {
        anchors.fill: parent
        Button {
            objectName: "incrementButton"
            text: "Add"
            onClicked: count += 1
        }
        TextField {
            objectName: "nameField"
            width: 180
        }
        Text {
            objectName: "countLabel"
            text: count + " " + (parent.children[1].text)
        }
    }
}
