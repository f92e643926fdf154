import QtQuick
import Dovra

// Three dots rising in turn: the assistant is writing.
Row {
    id: dots
    objectName: "chatTypingDots"
    spacing: 5
    height: 30
    Repeater {
        model: 3
        Rectangle {
            width: 8
            height: 8
            radius: 4
            y: 11
            color: KivoTheme.secondaryText
            SequentialAnimation on y {
                loops: Animation.Infinite
                running: !ReduceMotion.enabled
                PauseAnimation { duration: index * 150 }
                NumberAnimation { to: 5; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { to: 11; duration: 250; easing.type: Easing.InQuad }
                PauseAnimation { duration: (2 - index) * 150 + 200 }
            }
        }
    }
}
