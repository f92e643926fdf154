import QtQuick

// One icon of the Material icon font, named by its ligature ("wifi_off", "close").
// Pages name an icon here once; the glyph is drawn at `size` in `color`.
Text {
    property string name
    property real size: 24

    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
