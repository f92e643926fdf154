import QtQuick

// One line of text at `size` points, shrinking down to `minimumScale` of it to fit its
// width, then cut.
Text {
    property real size: 12
    property real minimumScale: 1
    font.pixelSize: size
    fontSizeMode: minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.max(1, Math.floor(size * minimumScale))
    maximumLineCount: 1
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
}
