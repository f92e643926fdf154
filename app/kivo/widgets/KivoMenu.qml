import QtQuick
import QtQuick.Controls
import Dovra

// A menu of actions (a page's three-dot menu) drawn in the theme: the card in the
// secondary background with the theme's edge, and its items, which read the palette,
// in the theme's text colours, in light and dark alike. Holds plain MenuItems.
Menu {
    id: menu
    palette.window: KivoTheme.secondaryBackground
    palette.windowText: KivoTheme.primaryText
    palette.base: KivoTheme.secondaryBackground
    palette.text: KivoTheme.primaryText
    palette.button: KivoTheme.secondaryBackground
    palette.buttonText: KivoTheme.primaryText
    palette.brightText: KivoTheme.primaryText
    palette.light: KivoTheme.primary100
    palette.midlight: KivoTheme.primary200
    palette.mid: KivoTheme.alternate
    palette.dark: KivoTheme.alternate
    palette.shadow: Qt.rgba(0, 0, 0, 0.4)
    palette.highlight: KivoTheme.primary100
    palette.highlightedText: KivoTheme.primaryText
    background: Rectangle {
        objectName: "kivoMenuCard"
        implicitWidth: 200
        implicitHeight: 40
        radius: 12
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
    }
}
