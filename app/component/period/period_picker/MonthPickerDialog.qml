import QtQuick
import Dovra

// The month picker's view: twelve months of the shown year; the left and right arrow
// keys page by year, Enter picks the month it opened on.
PeriodPickerShell {
    id: view
    objectName: "monthPickerDialog"
    required property MonthPickerDialogState viewState
    title: viewState.title
    focus: true
    Keys.onLeftPressed: viewState._page(-1)
    Keys.onRightPressed: viewState._page(1)
    Keys.onReturnPressed: viewState.pickSelected()
    Keys.onEnterPressed: viewState.pickSelected()
    onDismissed: AppPresenter.currentView.dismiss()

    PickerNavRow {
        label: view.viewState.yearLabel
        previous: function () { view.viewState._page(-1) }
        next: function () { view.viewState._page(1) }
    }
    Item { width: 1; height: 16 }
    PickerSwipe {
        page: function (delta) { view.viewState._page(delta) }
        PickerGrid12 {
            cell: PickerGridCell {
                readonly property var month: view.viewState.cells[cellIndex]
                objectName: "monthCell_" + cellIndex
                label: month.label
                selected: month.selected
                current: month.current
                action: month.allowed ? function () { view.viewState.pick(cellIndex) } : null
            }
        }
    }
}
