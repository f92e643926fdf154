import QtQuick
import Dovra

// The label heading one column of a month grid: the weekday's text, already
// translated by the caller, centred in a 36 by 36 box.
Item {
    CalendarDayLabelModel {}
    property string weekdayText
    width: 36
    height: 36
    KivoText {
        anchors.centerIn: parent
        text: parent.weekdayText
        textStyle: KivoTheme.labelSmall
    }
}
