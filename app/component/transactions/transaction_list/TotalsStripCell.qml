import QtQuick
import QtQuick.Layouts
import Dovra

// One figure of a list's totals strip: its icon and its amount, which shrinks with
// the strip's other figures (`group`) to fit a third of the strip.
RowLayout {
    id: cell
    property string icon
    property string text
    property color color
    property string name
    property AutoSizeGroup group: null
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 2
    KivoIcon { name: cell.icon; size: 18; color: cell.color }
    AutoSizeText {
        objectName: cell.name
        Layout.fillWidth: true
        Layout.preferredWidth: 1  // the cell's width, not the text's
        text: cell.text
        textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: cell.color, fontWeight: 600})
        minFontSize: 12
        group: cell.group
    }
}
