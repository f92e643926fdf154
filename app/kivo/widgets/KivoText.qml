import QtQuick
import Dovra

// A text drawn in one of the theme's text styles.
Text {
    property kivoTextStyle textStyle: KivoTheme.bodyMedium

    font: textStyle.font
    color: textStyle.color
    lineHeightMode: Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeight : 1.0
}
