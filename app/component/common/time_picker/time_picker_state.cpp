/*
 * Maps one date-time to the rows of three wheels and back. The rows are worked out from the
 * selected time on each read. Both ways of changing it end in report, which stores it, signals the
 * view and writes the app state; the constructor only reads that state.
 */
#include "component/common/time_picker/time_picker_state.h"

#include "app_state.h"

TimePickerState::TimePickerState(QObject* parent) : QObject(parent) {
    const QDateTime stored = FFAppState::instance().reminderTime();
    _selectedTime = stored.isValid() ? stored : QDateTime(QDate::currentDate(), QTime(20, 0));
}

int TimePickerState::hourIndex() const {
    // Hours 0 and 12 both leave 0 and show as 12, the last row: hour 20 gives 8, row 7, and hour 0
    // gives 12, row 11.
    const int hour12 = _selectedTime.time().hour() % 12;
    return (hour12 == 0 ? 12 : hour12) - 1;
}

int TimePickerState::minuteIndex() const { return _selectedTime.time().minute() / kMinuteStep; }

int TimePickerState::periodIndex() const { return _selectedTime.time().hour() >= 12 ? 1 : 0; }

QStringList TimePickerState::hourLabels() const {
    QStringList labels;
    for (int hour = 1; hour <= 12; ++hour) labels << QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    return labels;
}

QStringList TimePickerState::minuteLabels() const {
    QStringList labels;
    for (int minute = 0; minute < 60; minute += kMinuteStep) labels << QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    return labels;
}

void TimePickerState::shown() {
    const QTime time = _selectedTime.time();
    // Integer division rounds down: 47 / 30 * 30 is 30. The date, hour and seconds stay.
    report(QDateTime(_selectedTime.date(), QTime(time.hour(), time.minute() / kMinuteStep * kMinuteStep, time.second())));
}

void TimePickerState::pick(int hourIndex, int minuteIndex, int periodIndex) {
    // Minute row 2 would mean minute 60, so it is refused; a row out of range changes nothing.
    if (hourIndex < 0 || hourIndex > 11 || minuteIndex < 0 || minuteIndex * kMinuteStep >= 60 || periodIndex < 0 || periodIndex > 1)
        return;
    const int hour12 = (hourIndex + 1) % 12;  // 12 o'clock is hour 0 of its half
    // Row 7 with PM gives 8 + 12 = 20, and row 11 with PM gives 0 + 12, noon.
    const QTime time(hour12 + 12 * periodIndex, minuteIndex * kMinuteStep, _selectedTime.time().second());
    report(QDateTime(_selectedTime.date(), time));
}

void TimePickerState::report(const QDateTime& time) {
    _selectedTime = time;
    emit selectedTimeChanged();
    FFAppState& state = FFAppState::instance();
    state.update([&state, time] { state.setReminderTime(time); });
}
