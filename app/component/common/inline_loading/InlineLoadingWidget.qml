import QtQuick
import Dovra

// The small spinner inside rows, buttons and pickers.
KivoSpinner {
    property real size: 24
    width: size
    height: size
    strokeWidth: 2
    color: KivoTheme.primary
}
