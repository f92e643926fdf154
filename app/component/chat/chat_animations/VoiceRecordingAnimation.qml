import QtQuick
import Dovra

// A voice note being recorded: seven level bars swelling in turn, 1 s a round, drawn on
// a 100 x 40 canvas.
KivoLoopingAnimation {
    objectName: "voiceRecordingAnimation"
    width: 100
    height: 40
    source: "qrc:/qt/qml/Dovra/assets/jsons/Animation_-_1737464958474.json"
}
