import QtQuick
import Dovra

// A goal's dates as pills, each its icon and its text (a label and a value, or one
// text).
Flow {
    id: pills
    property var model: []

    spacing: 8
    Repeater {
        model: pills.model
        delegate: Rectangle {
            required property var modelData
            objectName: "pill_" + modelData.icon
            width: pillRow.implicitWidth + 20
            height: 32
            radius: 16
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 4
                KivoIcon { name: modelData.icon; size: 15; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                KivoText { text: modelData.text !== undefined ? modelData.text : modelData.label + modelData.value; textStyle: KivoTheme.bodySmall }
            }
        }
    }
}
