import QtQuick
import Dovra

// The week chooser's view: the shown month's weeks as whole rows to tap; the left and
// right arrow keys page, Enter picks the week it opened on.
PeriodPickerShell {
    id: view
    objectName: "weekSelectionDropdown"
    required property WeekSelectionDropdownWidgetState viewState
    title: viewState.title
    focus: true
    Keys.onLeftPressed: viewState._shiftMonth(-1)
    Keys.onRightPressed: viewState._shiftMonth(1)
    Keys.onReturnPressed: viewState.selectShownWeek()
    Keys.onEnterPressed: viewState.selectShownWeek()
    onDismissed: AppPresenter.currentView.dismiss()

    PickerNavRow {
        label: view.viewState.monthLabel
        previous: function () { view.viewState._shiftMonth(-1) }
        next: function () { view.viewState._shiftMonth(1) }
    }
    Item { width: 1; height: 16 }
    CalendarMonthGrid {
        year: view.viewState.shownYear
        month: view.viewState.shownMonth
        page: function (delta) { view.viewState._shiftMonth(delta) }
        row: Item {
            id: weekRow
            property var week
            readonly property bool selected: week ? view.viewState.isSelectedWeek(week.year, week.month, week.day) : false
            objectName: week ? "week_" + week.year + "_" + week.month + "_" + week.day : ""
            width: parent ? parent.width : 0
            height: 40
            PickerSelectionDecoration { anchors.fill: parent; selected: weekRow.selected }
            Row {
                anchors.fill: parent
                Repeater {
                    model: weekRow.week ? weekRow.week.days : []
                    Item {
                        required property var modelData
                        width: weekRow.width / 7
                        height: weekRow.height
                        PickerCellLabel {
                            objectName: "weekDay_" + modelData.year + "_" + modelData.month + "_" + modelData.day
                            anchors.centerIn: parent
                            text: modelData.day
                            dot: view.viewState.isToday(modelData.year, modelData.month, modelData.day)
                            dimmed: modelData.month !== view.viewState.shownMonth && !weekRow.selected
                            emphasised: weekRow.selected
                        }
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.viewState._selectWeek(weekRow.week.year, weekRow.week.month, weekRow.week.day)
            }
        }
    }
}
