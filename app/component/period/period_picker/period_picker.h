#pragma once

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/period/period_picker/month_picker_bounds.h"

// Opens a picker view (its QML file and state) through the app's presenter; completes
// with what the state picked, or an invalid value when dismissed.
QCoro::Task<QVariant> showPeriodPicker(QUrl view, QObject* pickerState);

// The day picker opened on the initial day: the picked day's first moment, or nothing.
QCoro::Task<std::optional<QDateTime>> showDayPickerDialog(QDateTime initialDay);

// The month picker: the first moment of the picked month's 1st, or nothing.
QCoro::Task<std::optional<QDateTime>> showMonthPickerDialog(QDateTime selectedMonth, MonthPickerBounds bounds);

// The month picker as every caller opens it: on the selected month (now when absent),
// between the app's month bounds.
QCoro::Task<std::optional<QDateTime>> showMonthPicker(std::optional<QDateTime> selectedMonth);
