import QtQuick
import Dovra

// A round icon button of a goal page's top bar (the menu, the close button).
KivoIconButton {
    buttonSize: 40
    borderRadius: 20
    fillColor: KivoTheme.secondaryBackground
}
