#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_view.h"

// The date and period rules behind the badges and the streak dialog. All work on local
// calendar dates and step by calendar days, so a daylight-saving change never skips or
// repeats a day; weeks run Monday to Sunday. "Today" is the app clock's.

// "2025-03": the year and the two-digit month of the moment's local date.
QString monthKey(const QDateTime& moment);
// "2026-W01": the ISO week-numbering year and week of the moment's local date.
QString isoWeekKey(const QDateTime& moment);

// Whole days between two moments (their difference in 24-hour spans, truncated), either order.
int dateDaysDifference(const QDateTime& a, const QDateTime& b);
// The moment a fixed span of 14 days earlier.
QDateTime dateMinusDays(const QDateTime& moment);

// One budget period: its first and last day, both included.
struct DayWindow {
    QDate first;
    QDate last;
    bool operator==(const DayWindow&) const = default;
};

// The first day of the month two months before now's: the earliest day whose spending
// the budget check may need.
QDate budgetBadgeInputStart(const QDateTime& now);
// Whether every budget stayed within its limit (+ 0.01) in each of its periods that end
// in the month before now's. False for no usable budget; logs the first failing window.
bool budgetBadgeAwardCheck(const QList<BudgetCategoryLinksFlatViewRow>& budgetRows, const QList<InputViewRow>& inputRows,
                           const QDateTime& now);
// The periods of one budget whose last day falls in the month (year, month), as the
// budget's own period rule steps them; none before the budget's start.
QList<DayWindow> budgetWindowsEndingInMonth(const QString& recurrence, const std::optional<QDateTime>& start, int year,
                                            int month);

// The local days on which a non-recurring entry was created.
QSet<QDate> loggedDaysOf(const QList<InputRow>& rows);
// Whether every day of the date's month was logged; today never counts as missing.
bool checkPerfectMonth(const QSet<QDate>& loggedDays, const QDateTime& dateInMonth);
bool checkPerfectMonth(const QList<InputRow>& rows, const QDateTime& dateInMonth);

// One day of a week and whether it counts as logged.
struct WeekStreakCheck {
    QDate date;
    bool check = false;
    bool operator==(const WeekStreakCheck&) const = default;
};
// The seven days, Monday first, of the date's week; today always counts as logged.
QList<WeekStreakCheck> checkWeekStreak(const QSet<QDate>& loggedDays, const QDateTime& date);
QList<WeekStreakCheck> checkWeekStreak(const QList<InputRow>& rows, const QDateTime& date);
