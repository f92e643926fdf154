/*
 * Keeps the chosen day within 1 to 31 and hands it over on confirmation, first by signal, then
 * through the optional callback.
 */
#include "component/wallet/due_date_picker/due_date_picker_widget_state.h"

#include <QPointer>

#include "component/wallet/due_date_picker/ordinal_day_of_month.h"
#include "kivo/internationalization/localizations_scope.h"

DueDatePickerWidgetState::DueDatePickerWidgetState(QObject* parent) : QObject(parent) {
    // The last row's text is translated, so a language change makes the rows stale.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &DueDatePickerWidgetState::rowsChanged);
}

void DueDatePickerWidgetState::setSelectedDay(int day) {
    if (day < 1 || day > kLastDay || day == selectedDay_) return;
    selectedDay_ = day;
    emit selectedDayChanged();
}

QStringList DueDatePickerWidgetState::rows() const {
    QStringList rows;
    // The loop stops at 30 because the translated row takes the place of 31; day d therefore sits
    // at index d - 1.
    for (int day = 1; day < kLastDay; ++day) rows.append(ordinalDayOfMonth(day));
    rows.append(LocalizationsScope::instance().getText(QStringLiteral("due_date_last_day")));  // Last day
    return rows;
}

void DueDatePickerWidgetState::open(const QVariant& initialDay) {
    bool ok = false;
    const int day = initialDay.isNull() ? 0 : initialDay.toInt(&ok);
    // Null or unconvertible input leaves ok false and gives 1; 31 is kept, while 32 falls back to
    // 1.
    selectedDay_ = ok && day >= 1 && day <= kLastDay ? day : 1;
    emit selectedDayChanged();
}

QCoro::QmlTask DueDatePickerWidgetState::confirmTask() { return confirm(); }

QCoro::Task<void> DueDatePickerWidgetState::confirm() {
    QPointer<DueDatePickerWidgetState> self(this);
    // The day is copied so that the signal and the callback get the same value even if the wheel
    // moves meanwhile.
    const int day = selectedDay_;
    emit daySelected(day);
    // An exception from the callback leaves here, and the close request below is not sent.
    if (onDaySelected) co_await onDaySelected(day);
    if (self) emit closeRequested();
}
