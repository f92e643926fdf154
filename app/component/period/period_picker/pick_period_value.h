#pragma once

#include <QDateTime>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/period/period_selection/period_kind.h"

// Opens the chooser of the period kind on the app's stored period and stores what is
// picked there: a day at its first moment, a month on the profile's month-start day, a
// week's Monday, a year's 1 January, a range's two days. A dismissal stores nothing;
// all time has no chooser. Completes when the chooser closes, with the picked day or
// month (its 1st) for the pages that keep it, else nothing.
QCoro::Task<std::optional<QDateTime>> pickPeriodValue(PeriodKind kind, std::optional<int> monthStartDay);
