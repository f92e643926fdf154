/*
 * Keeps the month on show apart from the day the dialog opened on, so paging moves the month while
 * the selected mark stays put.
 */
#include "component/period/period_picker/day_picker_dialog_state.h"

#include "component/period/period_picker/picker_labels.h"
#include "kivo/custom_functions/calendar_date.h"
#include "l10n/period_picker_strings.h"

DayPickerDialogState::DayPickerDialogState(QDate initialDay, QDate today, QObject* parent)
    : QObject(parent), initialDay_(initialDay), today_(today), _month(initialDay.year(), initialDay.month(), 1) {}

QString DayPickerDialogState::title() const { return PeriodPickerStrings::selectDay(); }

QString DayPickerDialogState::monthLabel() const {
    return pickerMonthYearLabel(_month);
}

void DayPickerDialogState::_page(int delta) {
    // In December a delta of 1 passes month 13, so this relies on calendarDate to carry into the
    // next year.
    _month = calendarDate(_month.year(), _month.month() + delta, 1);
    emit monthChanged();
}

void DayPickerDialogState::pick(int year, int month, int day) {
    const QDate date(year, month, day);
    // A date that does not exist, such as 30 February, emits nothing.
    if (date.isValid()) emit picked(date);
}
