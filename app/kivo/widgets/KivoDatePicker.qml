import QtQuick
import QtQuick.Controls
import Dovra

// A date picker: a month of days to tap, seven to a row, paged by month between its
// first and last dates (by default January 1900 to 1 January 2050), in the app's
// colours. Days outside those dates are dimmed and cannot be picked. It reports the
// picked day (month 1 to 12), or year 0 when it is closed without one.
KivoPopup {
    id: picker
    objectName: "datePicker"
    property date initialDate: new Date()
    property date shownMonth: new Date()
    property var picked: null
    property date firstDate: new Date(1900, 0, 1)
    property date lastDate: new Date(2050, 0, 1)
    signal finished(int year, int month, int day)

    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 48 : 340)
    padding: 16
    background: Rectangle { radius: 24; color: KivoTheme.secondaryBackground }

    function openOn(day) {
        initialDate = day
        shownMonth = new Date(day.getFullYear(), day.getMonth(), 1)
        picked = null
        open()
    }
    function step(months) {
        const next = new Date(shownMonth.getFullYear(), shownMonth.getMonth() + months, 1)
        const firstMonth = new Date(firstDate.getFullYear(), firstDate.getMonth(), 1)
        if (next < firstMonth || next > lastDate) return
        shownMonth = next
    }
    // Compares calendar days only, so a first date with a time of day still admits its day.
    function selectable(year, month, day) {
        const key = year * 10000 + month * 100 + day
        const first = firstDate.getFullYear() * 10000 + firstDate.getMonth() * 100 + firstDate.getDate()
        const last = lastDate.getFullYear() * 10000 + lastDate.getMonth() * 100 + lastDate.getDate()
        return key >= first && key <= last
    }
    function pick(year, month, day) {
        if (!selectable(year, month, day)) return
        picked = {year: year, month: month + 1, day: day}
        close()
    }
    onClosed: picked ? finished(picked.year, picked.month, picked.day) : finished(0, 0, 0)

    contentItem: Column {
        spacing: 8
        // The arrows keep their places whatever the month's name: repeated taps land.
        Item {
            width: parent.width
            height: 40
            KivoIconButton {
                id: previousButton
                objectName: "datePickerPrevious"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_left"
                action: function () { picker.step(-1) }
            }
            KivoText {
                objectName: "datePickerHeader"
                anchors.left: previousButton.right
                anchors.right: nextButton.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: DateText.format("yMMMM", picker.shownMonth, LocalizationsScope.languageCode)
                textStyle: KivoTheme.titleSmall
            }
            KivoIconButton {
                id: nextButton
                objectName: "datePickerNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_right"
                action: function () { picker.step(1) }
            }
        }
        // Weeks start on Monday in every language, as in the app's other calendars.
        Row {
            width: parent.width
            Repeater {
                model: MonthWeeks.weekdayLabels(LocalizationsScope.languageCode)
                KivoText {
                    required property string modelData
                    width: parent.width / 7
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: KivoTheme.labelSmall
                }
            }
        }
        Grid {
            id: grid
            objectName: "datePickerGrid"
            width: parent.width
            // Room for six weeks whatever the month, so the picker keeps its size and
            // place while paging.
            height: 6 * 36
            columns: 7
            readonly property int month: picker.shownMonth.getMonth()
            Repeater {
                model: {
                    const days = []
                    const weeks = MonthWeeks.weeksOf(picker.shownMonth.getFullYear(), picker.shownMonth.getMonth() + 1)
                    for (const week of weeks) for (const day of week.days) days.push(day)
                    return days
                }
                delegate: Item {
                    id: cell
                    required property var modelData
                    // Month 0 to 11, as the picker's own dates count them.
                    readonly property var model: ({year: modelData.year, month: modelData.month - 1, day: modelData.day})
                    readonly property bool inMonth: model.month === grid.month
                    readonly property bool selectable: picker.selectable(model.year, model.month, model.day)
                    readonly property bool chosen: model.year === picker.initialDate.getFullYear()
                                                   && model.month === picker.initialDate.getMonth()
                                                   && model.day === picker.initialDate.getDate()
                    objectName: inMonth ? "datePickerDay_" + model.day : ""
                    width: grid.width / 7
                    height: 36
                    opacity: inMonth && selectable ? 1 : 0.35
                    Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        color: cell.chosen ? KivoTheme.primary : "transparent"
                    }
                    KivoText {
                        anchors.centerIn: parent
                        text: cell.model.day
                        textStyle: KivoTheme.bodyMedium
                        color: cell.chosen ? "white" : KivoTheme.primaryText
                    }
                    // A mouse area takes the press for itself: a tap handler only watches it, so
                    // the press went on to the page below, and the release that closed the
                    // picker then clicked whatever lay under the day (the date field itself
                    // opened the picker again).
                    MouseArea {
                        anchors.fill: parent
                        onClicked: picker.pick(cell.model.year, cell.model.month, cell.model.day)
                    }
                }
            }
        }
    }
}
