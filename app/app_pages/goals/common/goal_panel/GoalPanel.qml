import QtQuick
import Dovra

// The bordered surface goal pages draw their cards, fields and pills on.
Rectangle {
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate
}
