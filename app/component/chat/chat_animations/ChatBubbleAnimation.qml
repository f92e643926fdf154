import QtQuick
import Dovra

// The assistant's typing bubble: three dots rising in turn, 1.2 s a round, drawn on a
// 70 x 30 canvas and scaled to the size it is given.
KivoLoopingAnimation {
    objectName: "chatBubbleAnimation"
    width: 70
    height: 30
    source: "qrc:/qt/qml/Dovra/assets/jsons/Chat_bubble.json"
}
