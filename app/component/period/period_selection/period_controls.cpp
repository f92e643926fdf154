/*
 * Supplies the texts and icons of the period controls and carries out their changes to the app
 * state. Reading goes through a PeriodSelection, whose stored kind number is first turned into a
 * PeriodKind. Stepping takes such a snapshot, computes the neighbouring date with
 * steppedPeriodDate and writes it back to the one field of that kind. A confirmed custom range is
 * written directly.
 */
#include "component/period/period_selection/period_controls.h"

#include "app_state.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"

QString periodKindLabelKey(PeriodKind kind) {
    switch (kind) {
    case PeriodKind::Day: return QStringLiteral("0xlz94n2"); // Day
    case PeriodKind::Week: return QStringLiteral("pstd2mlg"); // Week
    case PeriodKind::Month: return QStringLiteral("qimtehtn"); // Month
    case PeriodKind::Year: return QStringLiteral("4h60g5vu"); // Year
    case PeriodKind::AllTime: return QStringLiteral("0wdvztca"); // All Time
    default: return QStringLiteral("2eikslx4"); // Custom Range
    }
}

QString periodKindIcon(PeriodKind kind) {
    switch (kind) {
    case PeriodKind::Day: return QStringLiteral("today");
    case PeriodKind::Week: return QStringLiteral("view_week");
    case PeriodKind::Month: return QStringLiteral("calendar_month");
    case PeriodKind::Year: return QStringLiteral("event_note");
    case PeriodKind::AllTime: return QStringLiteral("all_inclusive");
    default: return QStringLiteral("date_range");
    }
}

QString periodValueText(const PeriodSelection& p, const QString& lang) {
    // A stored number outside 1 to 6 becomes Custom here and so takes the default branch.
    switch (periodKindOf(p.kind)) {
    case PeriodKind::Day: return dateTimeFormat(QStringLiteral("MMMEd"), p.day, lang);
    case PeriodKind::Week: {
        // The week is stored by its start alone, so its last day is worked out for display: 5 May
        // leads to "May 5 - May 11". An unset week passes an empty end on to the formatter.
        const auto end = p.week ? std::optional(selectedDayNext1Week(*p.week)) : std::nullopt;
        return dateTimeFormat(QStringLiteral("MMMd"), p.week, lang) + QStringLiteral(" - ") +
               dateTimeFormat(QStringLiteral("MMMd"), end, lang);
    }
    case PeriodKind::Month: return dateTimeFormat(QStringLiteral("yMMMM"), p.month, lang);
    case PeriodKind::Year: {
        const QString year = dateTimeFormat(QStringLiteral("y"), p.year, lang);
        // When the formatter returns no text for the year, the current year is shown, so the pill
        // is not blank.
        return year.isEmpty() ? QString::number(Clock::instance().now().date().year()) : year;
    }
    case PeriodKind::AllTime: return {};
    default:
        return dateTimeFormat(QStringLiteral("MMMd"), p.startCustom, lang) + QStringLiteral(" - ") +
               dateTimeFormat(QStringLiteral("MMMd"), p.endCustom, lang);
    }
}

void navigatePeriod(bool forward, std::optional<int> monthStartDay) {
    FFAppState& state = FFAppState::instance();
    // The snapshot holds the dates as they were before the step, and the setters below write to
    // the state itself.
    const PeriodSelection period = PeriodSelection::of(state);
    const QDateTime now = Clock::instance().now();
    switch (periodKindOf(period.kind)) {
    case PeriodKind::Day:
        // An unset date counts as now, so the first step forward on 1 May stores 2 May.
        if (auto d = steppedPeriodDate(period.kind, period.day.value_or(now), forward)) state.setSelectedDayState(d);
        break;
    case PeriodKind::Week:
        if (auto d = steppedPeriodDate(period.kind, period.week.value_or(now), forward)) state.setSelectedWeekState(*d);
        break;
    case PeriodKind::Month:
        // Only months take the month-start day. Without it, steppedPeriodDate uses the day of the
        // month of the date it is given.
        if (auto d = steppedPeriodDate(period.kind, period.month.value_or(now), forward, monthStartDay))
            state.setSelectedMonthState(d);
        break;
    case PeriodKind::Year:
        if (auto d = steppedPeriodDate(period.kind, period.year.value_or(now), forward)) state.setSelectedYearState(*d);
        break;
    default: break;
    }
}

// Nothing is awaited here. The Task return type lets the function serve as the range sheet's
// confirm callback, and both dates are set by the time it completes.
QCoro::Task<void> storeCustomRange(QDateTime start, QDateTime end) {
    FFAppState::instance().setSelectedStartCustom(start);
    FFAppState::instance().setSelectedEndCustom(end);
    co_return;
}
