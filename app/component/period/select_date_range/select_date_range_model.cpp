/*
 * Holds the chosen days and the month on show, and works out how one calendar cell looks for a
 * given pair of days. Taps, quick ranges and paging write the fields directly, and confirmRange
 * reads them back in order. Nothing here tells the view of a change, so the caller has to do that
 * after each one.
 */
#include "component/period/select_date_range/select_date_range_model.h"

#include "kivo/custom_functions/calendar_date.h"

void SelectDateRangeModel::open(std::optional<QDate> initialStart, std::optional<QDate> initialEnd, QDate today) {
    start = initialStart;
    end = initialEnd;
    showError = false;
    const QDate shown = end.value_or(start.value_or(today));
    monthShown = QDate(shown.year(), shown.month(), 1);
}

void SelectDateRangeModel::tapDay(QDate day) {
    // Tapping the same day twice passes the >= test and gives a one-day range with both ends set.
    if (start && !end && day >= *start) {
        end = day;
    } else {
        start = day;
        end.reset();
    }
    showError = false;
}

void SelectDateRangeModel::setRange(QDate rangeStart, QDate rangeEnd) {
    start = rangeStart;
    end = rangeEnd;
    monthShown = QDate(rangeEnd.year(), rangeEnd.month(), 1);
    showError = false;
}

// Leans on calendarDate to roll the month over: month 13 becomes January of the next year, where a
// plain QDate would be invalid.
void SelectDateRangeModel::page(int months) { monthShown = calendarDate(monthShown.year(), monthShown.month() + months, 1); }

void SelectDateRangeModel::setQuickRange(QuickRange range, QDate today) {
    switch (range) {
    case QuickRange::ThisMonth: setRange(QDate(today.year(), today.month(), 1), today); break;
    // The day may drop to zero or below and is rolled back by calendarDate: 10 March 2025 gives
    // day -20, which is 8 February.
    case QuickRange::Last30Days: setRange(calendarDate(today.year(), today.month(), today.day() - 30), today); break;
    case QuickRange::Last90Days: setRange(calendarDate(today.year(), today.month(), today.day() - 90), today); break;
    }
}

std::optional<std::pair<QDate, QDate>> SelectDateRangeModel::confirmRange() {
    if (!start) {
        showError = true;
        return std::nullopt;
    }
    const QDate last = end.value_or(*start);
    // A caller may have opened the sheet on an inverted range; it gets its days in order.
    return last < *start ? std::pair(last, *start) : std::pair(*start, last);
}

RangeDayLook RangeDayLook::of(QDate day, std::optional<QDate> start, std::optional<QDate> end) {
    RangeDayLook look;
    const bool isStart = start && day == *start;
    const bool isEnd = end && day == *end;
    // Strictly later, so a one-day or inverted range draws its circles without a band.
    const bool span = start && end && *end > *start;
    look.edge = isStart || isEnd;
    look.inside = span && day > *start && day < *end;
    if (look.inside || (span && look.edge)) {
        look.leftBand = look.inside || isEnd;
        look.rightBand = look.inside || isStart;
    }
    return look;
}
