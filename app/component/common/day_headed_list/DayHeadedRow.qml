import QtQuick
import Dovra

// One row of a day-headed history list: the day's heading above the row when it
// starts a day, then the row's own content (the default property).
Column {
    id: row
    property string dayHeading
    default property alias content: body.data
    spacing: 6

    KivoText {
        objectName: "dayHeading"
        visible: row.dayHeading !== ""
        topPadding: 8
        text: row.dayHeading
        textStyle: KivoTheme.labelLarge
        color: KivoTheme.secondaryText
    }
    Item {
        id: body
        width: row.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
