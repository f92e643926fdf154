/*
 * Holds the date rules of the app-wide period, with no state of its own. A snapshot of the app
 * state is turned into date bounds for readers, a single date is moved to the neighbouring period,
 * and the end of a drag is judged as a step or a return. The kind arrives as its stored number,
 * and each function decides for itself what an unlisted number means.
 */
#include "component/period/period_selection/selected_period.h"

#include <cmath>

#include "app_state.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"

PeriodSelection PeriodSelection::of(const FFAppState& state) {
    // The values are matched to the fields by position. The six dates share one type, so a swapped
    // pair would still compile.
    return {state.homePageSelectedStats(),
            state.selectedDayState(),
            state.selectedWeekState(),
            state.selectedMonthState(),
            state.selectedYearState(),
            state.selectedStartCustom(),
            state.selectedEndCustom()};
}

namespace {

std::optional<QDateTime> mapped(const std::optional<QDateTime>& date, QDateTime (*f)(const QDateTime&)) {
    // Unset and invalid dates both become an open bound, so f receives valid dates only.
    if (!date || !date->isValid()) return std::nullopt;
    return f(*date);
}

}  // namespace

QDateTime PeriodRange::queryStart() const { return start.value_or(localDayStart(QDate(1900, 1, 1))); }
QDateTime PeriodRange::queryEnd() const { return end.value_or(localDayStart(QDate(9999, 12, 31))); }

PeriodRange selectedPeriodRange(const PeriodSelection& p, std::optional<QDate> allTimeStart) {
    switch (p.kind) {
    case 1: return {p.day, p.day};
    case 2: return {p.week, mapped(p.week, selectedDayNext1Week)};
    case 3: return {p.month, p.month ? std::optional(selectedMonthEnd(*p.month)) : std::nullopt};
    case 4: return {p.year, mapped(p.year, selectedYearEnd)};
    case 5:
        // A given start closes both ends of all time. Without one, both bounds stay unset, and the
        // query methods fill in 1900 and 9999.
        if (allTimeStart) return {localDayStart(*allTimeStart), localDayStart(QDate(2030, 1, 1))};
        return {};
    default: return {p.startCustom, p.endCustom};
    }
}

std::optional<QDateTime> steppedPeriodDate(int kind, const QDateTime& date, bool forward,
                                           std::optional<int> monthStartDay) {
    const int step = forward ? 1 : -1;
    switch (kind) {
    case 1: return addCalendarDays(date, step);
    case 2: return addCalendarDays(date, 7 * step);
    case 3: {
        const QDate day = date.date();
        // Stepping from the 1st keeps the target month exact: 31 January forward first becomes 1
        // February, and the wanted day is applied afterwards.
        const QDate firstOfTarget = QDate(day.year(), day.month(), 1).addMonths(step);
        return selectedMonthStartDate(monthStartDay.value_or(day.day()), localDayStart(firstOfTarget));
    }
    // Any date in 2025 leads forward to 1 January 2026, whatever its month and day.
    case 4: return localDayStart(QDate(date.date().year() + step, 1, 1));
    default: return std::nullopt;
    }
}

SwipeDecision decideSwipeEnd(int kind, double velocity, double offset, double width) {
    if (kind == 5 || kind == 6) return SwipeDecision::SnapBack;
    // Speed is tested before distance, so a fling to the left at -400 steps forward even if the
    // page still sits to the right. Exactly 300 does not count as a fling.
    if (std::abs(velocity) > 300) return velocity < 0 ? SwipeDecision::Forward : SwipeDecision::Back;
    // On a page 400 wide, a slow drag must pass 160 to step.
    if (std::abs(offset) > 0.4 * width) return offset < 0 ? SwipeDecision::Forward : SwipeDecision::Back;
    return SwipeDecision::SnapBack;
}
