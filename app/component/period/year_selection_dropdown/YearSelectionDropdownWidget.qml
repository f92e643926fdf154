import QtQuick
import Dovra

// The year chooser's view: a page of twelve years; the left and right arrow keys page,
// Enter picks the year it opened on.
PeriodPickerShell {
    id: view
    objectName: "yearSelectionDropdown"
    required property YearSelectionDropdownWidgetState viewState
    title: viewState.title
    focus: true
    Keys.onLeftPressed: viewState._page(-1)
    Keys.onRightPressed: viewState._page(1)
    Keys.onReturnPressed: viewState.pickSelected()
    Keys.onEnterPressed: viewState.pickSelected()
    onDismissed: AppPresenter.currentView.dismiss()

    PickerNavRow {
        label: view.viewState.pageLabel
        previous: function () { view.viewState._page(-1) }
        next: function () { view.viewState._page(1) }
    }
    Item { width: 1; height: 16 }
    PickerSwipe {
        page: function (delta) { view.viewState._page(delta) }
        PickerGrid12 {
            cell: PickerGridCell {
                readonly property var year: view.viewState.cells[cellIndex]
                objectName: "yearCell_" + cellIndex
                label: year.label
                selected: year.selected
                current: year.current
                action: function () { view.viewState.pick(cellIndex) }
            }
        }
    }
}
