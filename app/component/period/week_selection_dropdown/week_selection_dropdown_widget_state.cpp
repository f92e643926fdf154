/*
 * Lets the user page through months and pick a week, which is written to the app state as the
 * first moment of its Monday. The model holds just the month on show, while the selected week
 * stays fixed from construction, so paging does not move the mark or what Enter picks. Row taps
 * and Enter both end in _selectWeek, which stores the week and then closes the chooser.
 */
#include "component/period/week_selection_dropdown/week_selection_dropdown_widget_state.h"

#include "app_state.h"
#include "component/period/period_picker/period_picker.h"
#include "component/period/period_picker/picker_labels.h"
#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/clock.h"
#include "l10n/period_picker_strings.h"

WeekSelectionDropdownWidgetState::WeekSelectionDropdownWidgetState(QDateTime selectedWeek, QDate today, QObject* parent)
    : QObject(parent),
      _selectedWeek(std::move(selectedWeek)),
      today_(today),
      model_(createModel<WeekSelectionDropdownModel>(ModelContext(), [] { return std::make_shared<WeekSelectionDropdownModel>(); })) {
    // The month comes from the stored day itself: a week of Monday 31 March opens on March, though
    // most of its days lie in April.
    model_->monthShown = QDate(_selectedWeek.date().year(), _selectedWeek.date().month(), 1);
}

WeekSelectionDropdownWidgetState::~WeekSelectionDropdownWidgetState() { model_->maybeDispose(); }

QString WeekSelectionDropdownWidgetState::title() const { return PeriodPickerStrings::selectWeek(); }

QString WeekSelectionDropdownWidgetState::monthLabel() const { return pickerMonthYearLabel(model_->monthShown); }

bool WeekSelectionDropdownWidgetState::isSelectedWeek(int year, int month, int day) const {
    return _selectedWeek.date() == QDate(year, month, day);
}

void WeekSelectionDropdownWidgetState::_shiftMonth(int delta) {
    const QDate shown = model_->monthShown;
    // Month 0 or 13 is left to calendarDate, which carries it into the year before or after.
    model_->monthShown = calendarDate(shown.year(), shown.month() + delta, 1);
    model_->onUpdate();
    emit monthChanged();
}

void WeekSelectionDropdownWidgetState::_selectWeek(int year, int month, int day) {
    const QDate monday(year, month, day);
    if (!monday.isValid()) return;
    // Stored before the chooser is finished, so code waiting for it to close already finds the new
    // week.
    FFAppState::instance().setSelectedWeekState(localDayStart(monday));
    ViewDialogRequest::finishFor(this);
}

void WeekSelectionDropdownWidgetState::selectShownWeek() {
    // The Monday of its week, should the stored moment have slipped off it.
    const QDate week = _selectedWeek.date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. Wednesday 5 March 2025 gives 5 - 3 + 1 =
    // 3, its Monday; Sunday 2 March gives -4, which calendarDate rolls back to 24 February.
    const QDate monday = calendarDate(week.year(), week.month(), week.day() - week.dayOfWeek() + 1);
    _selectWeek(monday.year(), monday.month(), monday.day());
}

QCoro::Task<void> showWeekSelectionDropdown(QDateTime selectedWeek) {
    static const QUrl view(
        QStringLiteral("qrc:/qt/qml/Dovra/component/period/week_selection_dropdown/WeekSelectionDropdownWidget.qml"));
    co_await showPeriodPicker(view, new WeekSelectionDropdownWidgetState(std::move(selectedWeek), Clock::instance().today()));
}
