#include "component/period/period_picker/day_picker_dialog_state.h"

#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/period_picker_strings.h"

DayPickerDialogState::DayPickerDialogState(QDate initialDay, QDate today, QObject* parent)
    : QObject(parent), initialDay_(initialDay), today_(today), _month(initialDay.year(), initialDay.month(), 1) {}

QString DayPickerDialogState::title() const { return PeriodPickerStrings::selectDay(); }

QString DayPickerDialogState::monthLabel() const {
    return dateTimeFormat(QStringLiteral("yMMMM"), localDayStart(_month), LocalizationsScope::instance().languageCode());
}

void DayPickerDialogState::_page(int delta) {
    _month = calendarDate(_month.year(), _month.month() + delta, 1);
    emit monthChanged();
}

void DayPickerDialogState::pick(int year, int month, int day) {
    const QDate date(year, month, day);
    if (date.isValid()) emit picked(date);
}
