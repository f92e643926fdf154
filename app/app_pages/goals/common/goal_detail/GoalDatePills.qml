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
        delegate: GoalPill {
            required property var modelData
            objectName: "pill_" + modelData.icon
            height: 32
            icon: modelData.icon
            iconSize: 15
            text: modelData.text !== undefined ? modelData.text : modelData.label + modelData.value
            textStyle: KivoTheme.bodySmall
        }
    }
}
