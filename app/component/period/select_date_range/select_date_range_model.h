#pragma once

#include <QDate>
#include <optional>
#include <utility>

#include "kivo/model/kivo_model.h"

// The custom range being chosen: whole days, both included. The first tap picks the
// start, a tap on or after it the end, any other tap starts over, so tapping never makes
// an end before the start.
class SelectDateRangeModel : public KivoModel {
public:
    enum class QuickRange { ThisMonth, Last30Days, Last90Days };

    std::optional<QDate> start;
    std::optional<QDate> end;
    bool showError = false;
    QDate monthShown;  // the 1st of the calendar's month

    // Opens on the month of the end, else of the start, else of today.
    void open(std::optional<QDate> initialStart, std::optional<QDate> initialEnd, QDate today);
    void tapDay(QDate day);
    void setRange(QDate rangeStart, QDate rangeEnd);
    void page(int months);
    // The quick range ending today: this month so far, or 30 or 90 days back (31 or 91
    // days in all).
    void setQuickRange(QuickRange range, QDate today);
    // The days Confirm hands over, in order (an end alone stands for a one-day range);
    // nothing without a start, which shows the error line instead.
    std::optional<std::pair<QDate, QDate>> confirmRange();

    void initState(const ModelContext&) override {}
    void dispose() override {}
};

// How one day cell of the range calendar looks: its circle when it is an edge, and the
// two halves of the band behind it, so the band runs from the middle of the start cell
// to the middle of the end cell.
struct RangeDayLook {
    bool edge = false;
    bool inside = false;
    bool leftBand = false;
    bool rightBand = false;

    static RangeDayLook of(QDate day, std::optional<QDate> start, std::optional<QDate> end);
};
