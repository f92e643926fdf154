#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

class FFAppState;

// The app-wide period that the home dashboard and the transactions pages share:
// the kind (1 day, 2 week, 3 month, 4 year, 5 all time, 6 custom range) and one
// stored date per kind, so switching kinds never changes a date.
struct PeriodSelection {
    int kind = 3;
    std::optional<QDateTime> day;
    std::optional<QDateTime> week;
    std::optional<QDateTime> month;
    std::optional<QDateTime> year;
    std::optional<QDateTime> startCustom;
    std::optional<QDateTime> endCustom;

    static PeriodSelection of(const FFAppState& state);
};

// Inclusive bounds by local day: `start` falls on the period's first day and `end` on its
// last, and a reader counts both days whole, whatever time of day they hold. An unset
// bound is open.
struct PeriodRange {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    // The bounds a query takes: an open bound reaches past any stored date.
    QDateTime queryStart() const;
    QDateTime queryEnd() const;
};

// The bounds of the selected period. "All time" has none, so no entry falls outside it
// whatever its date; a page that shows all time as an editable range gives the start
// it shows (the range then ends on 1 January 2030).
PeriodRange selectedPeriodRange(const PeriodSelection& period, std::optional<QDate> allTimeStart = std::nullopt);

// The kind's date one period later (forward) or earlier. Days and weeks move by
// calendar days, so the time of day survives a daylight-saving change; a month moves to
// the user's month-start day (the date's own day when unknown) of the next month,
// clamped to that month's length so 31 January leads to 28 February and then 31 March.
// Kinds without steps (all time, custom) give nothing.
std::optional<QDateTime> steppedPeriodDate(int kind, const QDateTime& date, bool forward,
                                           std::optional<int> monthStartDay = std::nullopt);

// What the end of a horizontal drag does to the period: a fling faster than 300 points
// per second or a drag beyond 40 % of the width moves one step (towards the left is
// forward); all time and custom ranges always snap back.
enum class SwipeDecision { SnapBack, Forward, Back };
SwipeDecision decideSwipeEnd(int kind, double velocity, double offset, double width);
