import QtQuick
import Dovra

// The coin over a logged day: a gold disc with a lighter rim and a small star.
Rectangle {
    property real size: 12
    width: size
    height: size
    radius: size / 2
    color: KivoTheme.gold
    border.width: Math.max(1, size / 10)
    border.color: Qt.lighter(KivoTheme.gold, 1.3)
    Text {
        anchors.centerIn: parent
        text: "\u2605"
        color: Qt.darker(KivoTheme.gold, 1.35)
        font.pixelSize: parent.size * 0.6
    }
}
