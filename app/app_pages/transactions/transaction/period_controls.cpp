/*
 * Maps the period kinds to label keys, icons and value texts, and moves the selected period one
 * step back or forward. The kinds are 1 day, 2 week, 3 month, 4 year and 5 all time; the label,
 * icon and text functions treat other numbers as the custom range. The first three functions only
 * compute, while navigatePeriod() writes the new date to the app state.
 */
#include "period_controls.h"

#include "app_state.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"

QString periodKindLabelKey(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("0xlz94n2");
    case 2: return QStringLiteral("pstd2mlg");
    case 3: return QStringLiteral("qimtehtn");
    case 4: return QStringLiteral("4h60g5vu");
    case 5: return QStringLiteral("0wdvztca");
    default: return QStringLiteral("2eikslx4");
    }
}

QString periodKindIcon(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("today");
    case 2: return QStringLiteral("view_week");
    case 3: return QStringLiteral("calendar_month");
    case 4: return QStringLiteral("event_note");
    case 5: return QStringLiteral("all_inclusive");
    default: return QStringLiteral("date_range");
    }
}

QString periodValueText(const PeriodSelection& p, const QString& lang) {
    switch (p.kind) {
    case 1: return dateTimeFormat(QStringLiteral("MMMEd"), p.day, lang);
    case 2: {
        // Only the start of the week is stored; its end is derived here for the second half of the
        // text.
        const auto end = p.week ? std::optional(selectedDayNext1Week(*p.week)) : std::nullopt;
        return dateTimeFormat(QStringLiteral("MMMd"), p.week, lang) + QStringLiteral(" - ") +
               dateTimeFormat(QStringLiteral("MMMd"), end, lang);
    }
    case 3: return dateTimeFormat(QStringLiteral("yMMMM"), p.month, lang);
    case 4: {
        const QString year = dateTimeFormat(QStringLiteral("y"), p.year, lang);
        return year.isEmpty() ? QStringLiteral("2025") : year;
    }
    // All time has no dates to show.
    case 5: return {};
    default:
        return dateTimeFormat(QStringLiteral("MMMd"), p.startCustom, lang) + QStringLiteral(" - ") +
               dateTimeFormat(QStringLiteral("MMMd"), p.endCustom, lang);
    }
}

void navigatePeriod(bool forward, std::optional<int> monthStartDay) {
    FFAppState& state = FFAppState::instance();
    const PeriodSelection period = PeriodSelection::of(state);
    // Stands in for a date that was never chosen: with no selected day, a step forward starts from
    // now.
    const QDateTime now = Clock::instance().now();
    switch (period.kind) {
    case 1:
        // A step that yields no date leaves the selection as it is; the same holds for the kinds
        // below.
        if (auto d = steppedPeriodDate(1, period.day.value_or(now), forward)) state.setSelectedDayState(d);
        break;
    case 2:
        if (auto d = steppedPeriodDate(2, period.week.value_or(now), forward)) state.setSelectedWeekState(*d);
        break;
    case 3:
        // Months are the only kind stepped with the start day, since a month here need not begin
        // on the 1st.
        if (auto d = steppedPeriodDate(3, period.month.value_or(now), forward, monthStartDay))
            state.setSelectedMonthState(d);
        break;
    case 4:
        if (auto d = steppedPeriodDate(4, period.year.value_or(now), forward)) state.setSelectedYearState(*d);
        break;
    // All time and the custom range have no neighbouring period to step to.
    default: break;
    }
}
