import QtQuick
import QtQuick.Layouts
import Dovra

// A goal card's title: one line, the width it is given, cut short when too long.
KivoText {
    Layout.fillWidth: true
    textStyle: KivoTheme.titleMedium
    elide: Text.ElideRight
}
