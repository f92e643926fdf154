import QtQuick
import Dovra

// The day picker's view: the shown month's days in circles; the left and right arrow
// keys page, Enter picks the day it opened on.
PeriodPickerShell {
    id: view
    objectName: "dayPickerDialog"
    required property DayPickerDialogState viewState
    title: viewState.title
    focus: true
    Keys.onLeftPressed: viewState._page(-1)
    Keys.onRightPressed: viewState._page(1)
    Keys.onReturnPressed: viewState.pickSelected()
    Keys.onEnterPressed: viewState.pickSelected()
    onDismissed: AppPresenter.currentView.dismiss()

    PickerNavRow {
        label: view.viewState.monthLabel
        previous: function () { view.viewState._page(-1) }
        next: function () { view.viewState._page(1) }
    }
    Item { width: 1; height: 16 }
    CalendarMonthGrid {
        year: view.viewState.shownYear
        month: view.viewState.shownMonth
        page: function (delta) { view.viewState._page(delta) }
        row: Row {
            id: weekRow
            property var week
            Repeater {
                model: weekRow.week ? weekRow.week.days : []
                Item {
                    id: dayCell
                    required property var modelData
                    readonly property bool selected: view.viewState.isSelected(modelData.year, modelData.month, modelData.day)
                    objectName: "day_" + modelData.year + "_" + modelData.month + "_" + modelData.day
                    width: weekRow.parent ? weekRow.parent.width / 7 : 40
                    height: 40
                    PickerSelectionDecoration {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        radius: AppRadius.fullAll
                        selected: dayCell.selected
                    }
                    PickerCellLabel {
                        objectName: "dayLabel"
                        anchors.centerIn: parent
                        text: dayCell.modelData.day
                        dot: view.viewState.isToday(dayCell.modelData.year, dayCell.modelData.month, dayCell.modelData.day)
                        dimmed: dayCell.modelData.month !== view.viewState.shownMonth
                        emphasised: dayCell.selected
                    }
                    MouseArea {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        onClicked: view.viewState.pick(dayCell.modelData.year, dayCell.modelData.month, dayCell.modelData.day)
                    }
                }
            }
        }
    }
}
