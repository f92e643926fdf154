import QtQuick
import Dovra

// A month as rows of weeks under the narrow weekday names, Monday first in every
// language. The weeks area is always 260 high (six rows of 40, 4 apart), so the picker
// keeps its size from month to month; a fling over it pages.
Column {
    id: grid
    property int year
    property int month  // 1 to 12
    property var page: null
    // Builds one week row; gets `week`: {year, month, day, days: [seven days]}.
    property Component row
    readonly property var weeks: MonthWeeks.weeksOf(year, month)

    width: parent ? parent.width : 0
    spacing: 8
    Row {
        width: parent.width
        Repeater {
            model: MonthWeeks.weekdayLabels(LocalizationsScope.languageCode)
            KivoText {
                required property string modelData
                width: grid.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontWeight: 500})
            }
        }
    }
    PickerSwipe {
        page: grid.page
        height: 260
        Column {
            objectName: "calendarWeeks"
            width: grid.width
            spacing: 4
            Repeater {
                model: grid.weeks
                Loader {
                    required property var modelData
                    required property int index
                    objectName: "calendarWeek_" + index
                    width: grid.width
                    height: 40
                    sourceComponent: grid.row
                    onLoaded: item.week = modelData
                }
            }
        }
    }
}
