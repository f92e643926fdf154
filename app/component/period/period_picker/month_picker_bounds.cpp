/*
 * Compares months as single running numbers, so a range that crosses years needs no separate year
 * and month tests.
 */
#include "component/period/period_picker/month_picker_bounds.h"

#include <algorithm>

namespace {

// January 2025 gives 24300, one after December 2024 at 24299.
int monthNumber(QDate date) { return date.year() * 12 + date.month() - 1; }

}  // namespace

MonthPickerBounds MonthPickerBounds::around(QDate today) {
    return {QDate(2024, 1, 1), QDate(std::max(2027, today.year() + 2), 12, 1)};
}

bool MonthPickerBounds::allows(QDate month) const {
    const int m = monthNumber(month);
    return m >= monthNumber(first) && m <= monthNumber(last);
}
