import QtQuick
import QtQuick.Controls
import Dovra

// The forms' date picker: a month of days to tap, paged by month from January 1900 to
// January 2050, in the app's colours. It reports the picked day (month 1 to 12), or
// year 0 when it is closed without one.
Popup {
    id: picker
    objectName: "datePicker"
    property date initialDate: new Date()
    property date shownMonth: new Date()
    property var picked: null
    signal finished(int year, int month, int day)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 48 : 340)
    modal: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 24; color: KivoTheme.secondaryBackground }

    function openOn(day) {
        initialDate = day
        shownMonth = new Date(day.getFullYear(), day.getMonth(), 1)
        picked = null
        open()
    }
    function step(months) {
        const next = new Date(shownMonth.getFullYear(), shownMonth.getMonth() + months, 1)
        if (next.getFullYear() < 1900 || next > new Date(2050, 0, 1)) return
        shownMonth = next
    }
    function pick(year, month, day) {
        picked = {year: year, month: month + 1, day: day}
        close()
    }
    onClosed: picked ? finished(picked.year, picked.month, picked.day) : finished(0, 0, 0)

    contentItem: Column {
        spacing: 8
        Row {
            width: parent.width
            KivoIconButton {
                objectName: "datePickerPrevious"
                iconName: "chevron_left"
                action: function () { picker.step(-1) }
            }
            KivoText {
                width: parent.width - 80
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Qt.locale(LocalizationsScope.languageCode).standaloneMonthName(picker.shownMonth.getMonth())
                      + " " + picker.shownMonth.getFullYear()
                textStyle: KivoTheme.titleSmall
            }
            KivoIconButton {
                objectName: "datePickerNext"
                iconName: "chevron_right"
                action: function () { picker.step(1) }
            }
        }
        DayOfWeekRow {
            width: parent.width
            locale: Qt.locale(LocalizationsScope.languageCode)
            delegate: KivoText {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                textStyle: KivoTheme.labelSmall
            }
        }
        MonthGrid {
            id: grid
            objectName: "datePickerGrid"
            width: parent.width
            month: picker.shownMonth.getMonth()
            year: picker.shownMonth.getFullYear()
            locale: Qt.locale(LocalizationsScope.languageCode)
            delegate: Rectangle {
                required property var model
                readonly property bool chosen: model.year === picker.initialDate.getFullYear()
                                               && model.month === picker.initialDate.getMonth()
                                               && model.day === picker.initialDate.getDate()
                objectName: model.month === grid.month ? "datePickerDay_" + model.day : ""
                implicitHeight: 36
                radius: 18
                color: chosen ? KivoTheme.primary : "transparent"
                opacity: model.month === grid.month ? 1 : 0.35
                TapHandler { onTapped: picker.pick(model.year, model.month, model.day) }
                KivoText {
                    anchors.centerIn: parent
                    text: model.day
                    textStyle: KivoTheme.bodyMedium
                    color: parent.chosen ? "white" : KivoTheme.primaryText
                }
            }
        }
    }
}
