import QtQuick
import Dovra

// The bubble while the assistant reads the entry: three dots rising in turn.
Rectangle {
    id: bubble
    width: 60 + 24
    height: 30 + 12
    radius: 16
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1
    Row {
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                width: 8
                height: 8
                radius: 4
                color: KivoTheme.secondaryText
                SequentialAnimation on opacity {
                    running: bubble.visible && !ReduceMotion.enabled
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 150 }
                    NumberAnimation { from: 0.3; to: 1; duration: 300 }
                    NumberAnimation { from: 1; to: 0.3; duration: 300 }
                    PauseAnimation { duration: (2 - index) * 150 }
                }
            }
        }
    }
}
