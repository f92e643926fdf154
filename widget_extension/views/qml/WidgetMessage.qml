import QtQuick

// A widget's plain message: centred on as many lines as it needs.
Text {
    property real size: 14
    property real margin: 0
    anchors.fill: parent
    anchors.margins: margin
    font.pixelSize: size
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
