#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/period/period_selection/period_kind.h"
#include "component/period/period_selection/selected_period.h"

// The period pill and the value pill below it, and the one-step move of the period.

// The text key of the kind's label ("0xlz94n2" Day, ... "2eikslx4" Custom Range).
QString periodKindLabelKey(PeriodKind kind);
QString periodKindIcon(PeriodKind kind);
// What the value pill shows for the kind ("Thu, May 1", "May 5 - May 11", "May 2025",
// "2025", "May 1 - May 9"); empty for all time, which has no value pill.
QString periodValueText(const PeriodSelection& period, const QString& languageCode);

// Moves the selected kind's date one period forward or back in the app state; all
// time and custom ranges do not move.
void navigatePeriod(bool forward, std::optional<int> monthStartDay);

// Makes a confirmed range the app's custom period: what the range sheet's Confirm does
// on the period pages.
QCoro::Task<void> storeCustomRange(QDateTime start, QDateTime end);
