import QtQuick
import Dovra

// The round icon a list shows for a row that moves money between a wallet and another
// wallet or goal: money coming in on the receiving leg, money going out otherwise.
// A gradient rectangle, not a shape: the software renderer draws it too.
Item {
    id: icon
    objectName: "transferIcon"
    property bool isIncoming: false
    // The picture keeps its share of the circle (28 of 50) at any size.
    property real diameter: 50
    readonly property string source: isIncoming ? "qrc:/qt/qml/Dovra/assets/images/money-in.png"
                                                : "qrc:/qt/qml/Dovra/assets/images/send-money.png"
    width: diameter
    height: diameter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: KivoTheme.primary300 }
            GradientStop { position: 1; color: KivoTheme.secondaryBackground }
        }
        // Turned a quarter so the horizontal gradient runs from top-left to bottom-right.
        rotation: 45
    }
    Image {
        objectName: "transferIconPicture"
        anchors.centerIn: parent
        width: Math.round(icon.diameter * 0.56)
        height: width
        sourceSize: Qt.size(56, 56)
        source: icon.source
        smooth: true
    }
}
