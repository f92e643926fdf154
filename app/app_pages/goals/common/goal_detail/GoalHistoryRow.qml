import QtQuick
import Dovra

// One row of a goal's history, the delegate of the detail page's rows: the day's
// heading where a day starts, then the kind's card for the record (the default
// property), which reads `modelData` and `index`. Rows that fade in slide down a
// little as they appear.
DayHeadedRow {
    id: entry
    required property var modelData
    required property int index
    property string namePrefix: "historyRow_"
    property bool fadesIn: false

    objectName: namePrefix + index
    width: parent ? parent.width : 0
    dayHeading: modelData.dayHeading
    opacity: fadesIn ? 0 : 1
    transform: Translate { id: slide; y: entry.fadesIn ? -10 : 0 }
    Component.onCompleted: if (fadesIn) appear.start()
    ParallelAnimation {
        id: appear
        NumberAnimation { target: entry; property: "opacity"; to: 1; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: slide; property: "y"; to: 0; duration: 600; easing.type: Easing.InOutQuad }
    }
}
