import QtQuick
import Dovra

// Four rows of three equal cells, 8 apart; the delegate gets `index` 0 to 11.
Grid {
    id: grid
    property Component cell
    columns: 3
    rowSpacing: 8
    columnSpacing: 8
    width: parent ? parent.width : 0
    Repeater {
        model: 12
        Loader {
            required property int index
            width: (grid.width - 16) / 3
            sourceComponent: grid.cell
            onLoaded: item.cellIndex = index
        }
    }
}
