import QtQuick
import Dovra

// The look of a chosen cell: a light fill with a 1-point border, or nothing.
Rectangle {
    property bool selected: false
    radius: AppRadius.mdAll
    color: selected ? KivoTheme.primary100 : "transparent"
    border.width: 1
    border.color: selected ? KivoTheme.primary300 : "transparent"
}
