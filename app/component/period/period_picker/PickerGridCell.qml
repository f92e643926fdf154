import QtQuick
import Dovra

// One of the twelve cells: 48 high, its label, the selection look; without an action
// it is disabled and drawn at 40 % opacity.
Item {
    id: cell
    property int cellIndex: 0
    property string label
    property bool selected: false
    property bool current: false
    property var action: null

    width: parent ? parent.width : 0
    height: 48
    opacity: action ? 1 : 0.4
    PickerSelectionDecoration { anchors.fill: parent; selected: cell.selected }
    PickerCellLabel {
        anchors.centerIn: parent
        text: cell.label
        dot: cell.current
        emphasised: cell.selected
    }
    MouseArea {
        anchors.fill: parent
        enabled: cell.action !== null
        onClicked: cell.action()
    }
}
