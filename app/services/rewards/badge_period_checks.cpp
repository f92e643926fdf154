/*
 * Turns rows and moments into the calendar facts behind badges: period keys, budget windows,
 * logged days, and full weeks or months. The budget check merges link rows into one group per
 * budget, files spending by day and category, then sums each window that ends in the previous
 * month and stops at the first overspent one. The streak checks reduce entries to a set of local
 * days and test a week or month against it. Nothing is kept between calls; apart from the moments
 * passed in, the streak checks also depend on the app clock for today.
 */
#include "services/rewards/badge_period_checks.h"

#include <QHash>
#include <cmath>

#include "backend/supabase/database/row_column_reader.h"
#include "kivo/custom_functions/budget_period.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "services/rewards/row_days.h"

namespace {

QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }
// Going to the next month's first day and one day back gives the right length for each month, leap
// Februaries included.
QDate lastOfMonth(const QDate& day) { return firstOfMonth(day).addMonths(1).addDays(-1); }

// A budget's rows merged: the first row's values and the categories of them all.
struct BudgetGroup {
    QString title;
    QString recurrence;
    // Positive in each group that budgetGroups builds, since rows without a positive amount are
    // dropped there.
    double limit = 0;
    std::optional<QDateTime> start;
    QSet<qint64> categories;
};

// The view gives a row per budget and category link, so a budget with three categories arrives as
// three rows and leaves as one group with three ids. Groups keep the order in which their budgets
// are first met.
QList<BudgetGroup> budgetGroups(const QList<BudgetCategoryLinksFlatViewRow>& rows) {
    QList<BudgetGroup> groups;
    // Holds each budget's index in the list rather than a pointer, because appending may move the
    // groups in memory.
    QHash<qint64, qsizetype> placeOf;
    for (const BudgetCategoryLinksFlatViewRow& row : rows) {
        const std::optional<qint64> id = row.budgetId();
        const double amount = row.budgetAmount().value_or(0);
        // A row without a budget id or with an amount of zero or less is skipped whole, so its
        // category is not added either.
        if (!id || amount <= 0) continue;
        auto place = placeOf.constFind(*id);
        if (place == placeOf.constEnd()) {
            BudgetGroup group;
            group.title = row.budgetTitle().value_or(QString());
            group.recurrence = row.budgetRecurrence().value_or(QStringLiteral("monthly")).toLower();
            group.limit = amount;
            group.start = row.budgetStartDate();
            // The size before the append is the index the new group is about to take; swapping
            // these two lines would store an index one too high.
            place = placeOf.insert(*id, groups.size());
            groups.append(group);
        }
        if (const auto category = row.categoryId()) groups[*place].categories.insert(*category);
    }
    return groups;
}

// The spending of each day, per category.
using DaySpending = QHash<QDate, QList<std::pair<qint64, double>>>;

// Keeps only rows dated from the first to the last given day, both included. A day without
// spending has no entry, which spentIn reads as zero.
DaySpending spendingByDay(const QList<InputViewRow>& rows, const QDate& from, const QDate& to) {
    // The enumerators are positions in the name list given to the reader, so both must be changed
    // together and in the same order.
    enum Column { Date, CategoryId, Amount };
    RowColumnReader columns({QLatin1StringView("date"), QLatin1StringView("category_id"), QLatin1StringView("amount")});
    DaySpending days;
    for (const InputViewRow& row : rows) {
        columns.setRow(row);
        const std::optional<QDate> day = RowDays::wallClockDay(columns.value(Date));
        if (!day || *day < from || *day > to) continue;
        // A row without a category is filed under 0 instead of being dropped.
        days[*day].append({wholeNumberOf(columns.value(CategoryId)).value_or(0), numberOf(columns.value(Amount))});
    }
    return days;
}

// Walks the window day by day and adds the amounts whose category belongs to the budget. Days
// outside the range loaded by spendingByDay count as zero without notice, so that range must cover
// the whole window. An empty category set gives 0.
double spentIn(const DaySpending& days, const DayWindow& window, const QSet<qint64>& categories) {
    double sum = 0;
    for (QDate day = window.first; day <= window.last; day = day.addDays(1)) {
        const auto found = days.constFind(day);
        if (found == days.constEnd()) continue;
        for (const auto& [category, amount] : *found) {
            if (categories.contains(category)) sum += amount;
        }
    }
    return sum;
}

}  // namespace

QString monthKey(const QDateTime& moment) {
    const QDate day = moment.toLocalTime().date();
    // The month is padded to two digits, so keys of four-digit years also sort by time as text.
    return QStringLiteral("%1-%2").arg(day.year()).arg(day.month(), 2, 10, QLatin1Char('0'));
}

QString isoWeekKey(const QDateTime& moment) {
    int weekYear = 0;
    // The week's year can differ from the calendar year: 29 December 2025 lies in week 1 of 2026,
    // so it gives 2026-W01. Using the date's own year would give that week two different keys.
    const int week = moment.toLocalTime().date().weekNumber(&weekYear);
    return QStringLiteral("%1-W%2").arg(weekYear).arg(week, 2, 10, QLatin1Char('0'));
}

int dateDaysDifference(const QDateTime& a, const QDateTime& b) {
    // Division drops the remainder, so 47 hours count as 1 day and 23 hours as 0.
    return int(std::llabs(a.msecsTo(b)) / (24LL * 60 * 60 * 1000));
}

QDateTime dateMinusDays(const QDateTime& moment) { return moment.addSecs(-14LL * 24 * 60 * 60); }

// Two months back, because a period ending in the previous month can begin in the month before
// that. For a moment in March 2025 this is 1 January, which covers a period from 15 January to 14
// February.
QDate budgetBadgeInputStart(const QDateTime& now) { return firstOfMonth(now.date()).addMonths(-2); }

QList<DayWindow> budgetWindowsEndingInMonth(const QString& recurrence, const std::optional<QDateTime>& start, int year,
                                            int month) {
    const QDate first(year, month, 1);
    const QDate last = lastOfMonth(first);
    QList<DayWindow> windows;
    // A budget that starts after the month has no period to judge in it.
    if (start && start->date() > last) return windows;
    // The budget's own rule places the period that holds the month's first day; from
    // there the walk goes back to the last one ending before the month, then forward
    // through those that end in it. Periods of a fixed length step by calendar days
    // here (a month holds up to 31 of them); monthly ones through the rule.
    const BudgetPeriod held = currentBudgetPeriod(recurrence, start, localDayStart(first));
    const QString kind = recurrence.toLower();
    // Zero marks a recurrence without a fixed length, which is stepped through the budget's rule
    // instead.
    const int fixedDays = kind == u"daily" ? 1 : kind == u"weekly" ? 7 : kind == u"biweekly" ? 14 : 0;
    auto windowOf = [](const BudgetPeriod& p) { return DayWindow{p.start.date(), p.end.date()}; };
    BudgetPeriod monthly = held;
    // For a rule-based recurrence the window passed in is ignored: the step continues from the
    // captured period and moves it. Calls must therefore follow one another, each starting from
    // the last result, as the two loops below do.
    auto step = [&](const DayWindow& w, int steps) {
        if (fixedDays) return DayWindow{w.first.addDays(qint64(fixedDays) * steps), w.last.addDays(qint64(fixedDays) * steps)};
        monthly = stepBudgetPeriod(recurrence, start, monthly, steps);
        return windowOf(monthly);
    };
    DayWindow window = windowOf(held);
    while (window.last >= first) window = step(window, -1);
    // The first step undoes the last step back. If the weekly period holding 1 March 2025 is 24
    // February to 2 March, the walk goes back to 17 to 23 February, then collects the windows
    // ending on 2, 9, 16, 23 and 30 March and stops at the one ending on 6 April.
    for (window = step(window, 1); window.last <= last; window = step(window, 1)) {
        if (window.last < first) continue;
        // A period that would begin before the budget did is not judged.
        if (start && window.first < start->date()) continue;
        windows.append(window);
    }
    return windows;
}

// One overspent window of one budget fails the whole check. A budget without a window in the
// judged month cannot fail it.
bool budgetBadgeAwardCheck(const QList<BudgetCategoryLinksFlatViewRow>& budgetRows, const QList<InputViewRow>& inputRows,
                           const QDateTime& now) {
    const QList<BudgetGroup> budgets = budgetGroups(budgetRows);
    if (budgets.isEmpty()) return false;
    const QDate judged = firstOfMonth(now.date()).addMonths(-1);
    const DaySpending days = spendingByDay(inputRows, budgetBadgeInputStart(now), lastOfMonth(judged).addDays(7));
    for (const BudgetGroup& budget : budgets) {
        for (const DayWindow& window :
             budgetWindowsEndingInMonth(budget.recurrence, budget.start, judged.year(), judged.month())) {
            const double spent = spentIn(days, window, budget.categories);
            // The margin absorbs rounding in sums of doubles: with a limit of 100, a sum of
            // 100.005 passes and 100.02 fails.
            if (spent > budget.limit + 0.01) {
                logLine(QStringLiteral("[Milestones]"), QStringLiteral("❌ FAILED budget: ") + budget.title + QStringLiteral(" | window: ") +
                        window.first.toString(Qt::ISODate) + QStringLiteral(" → ") + window.last.toString(Qt::ISODate) +
                        QStringLiteral(" | spent=") + QString::number(spent) + QStringLiteral(" > allowed=") +
                        QString::number(budget.limit));
                return false;
            }
        }
    }
    logLine(QStringLiteral("[Milestones]"), QStringLiteral("✅ All budgets passed for last month."));
    return true;
}

QSet<QDate> loggedDaysOf(const QList<InputRow>& rows) {
    enum Column { CreatedAt, IsRecurring };
    RowColumnReader columns({QLatin1StringView("created_at"), QLatin1StringView("is_recurring")});
    RowDays localDays;
    QSet<QDate> days;
    for (const InputRow& row : rows) {
        columns.setRow(row);
        // Entries made by a recurrence do not show that the user logged something that day.
        if (RowDays::isTrue(columns.value(IsRecurring))) continue;
        // The creation time is converted to a local day, unlike the spending dates above, which
        // are taken by their wall-clock day. Several entries on one day leave one element.
        if (const std::optional<QDate> day = localDays.localDay(columns.value(CreatedAt))) days.insert(*day);
    }
    return days;
}

bool checkPerfectMonth(const QSet<QDate>& loggedDays, const QDateTime& dateInMonth) {
    const QDate today = Clock::instance().today();
    const QDate first = firstOfMonth(dateInMonth.toLocalTime().date());
    // Runs until the month changes, so it needs no month length. Days after today are required
    // too: with no later days in the set, the current month passes on its last day at the
    // earliest.
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        if (day != today && !loggedDays.contains(day)) return false;
    }
    return true;
}

// Rebuilds the day set on each call; a caller with several checks on the same rows does better to
// build it once and use the other overload.
bool checkPerfectMonth(const QList<InputRow>& rows, const QDateTime& dateInMonth) {
    return checkPerfectMonth(loggedDaysOf(rows), dateInMonth);
}

QList<WeekStreakCheck> checkWeekStreak(const QSet<QDate>& loggedDays, const QDateTime& date) {
    const QDate today = Clock::instance().today();
    const QDate day = date.toLocalTime().date();
    // Monday is day 1 in Qt, so a Wednesday, day 3, moves back by two days and a Monday by none.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    QList<WeekStreakCheck> week;
    for (int i = 0; i < 7; ++i) {
        const QDate d = monday.addDays(i);
        week.append({d, d == today || loggedDays.contains(d)});
    }
    return week;
}

QList<WeekStreakCheck> checkWeekStreak(const QList<InputRow>& rows, const QDateTime& date) {
    return checkWeekStreak(loggedDaysOf(rows), date);
}
