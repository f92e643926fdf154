/*
 * Derives the calendar's texts and cells at each read from the app state's month, the current
 * language and the rows handed in, and caches none of them. All properties share one changed
 * signal, so a new month, language or set of rows makes the view read everything again. The month
 * buttons write only to the app state, and the new month comes back through its signal.
 */
#include "component/rewards/streak_calendar/streak_calendar_model.h"

#include "app_state.h"
#include "component/rewards/streak_calendar/streak_calendar_cells.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/clock.h"

StreakCalendarModel::StreakCalendarModel(QObject* parent) : QObject(parent) {
    // Signals are forwarded directly, so a change of the app state that leaves the month alone
    // also refreshes the calendar.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &StreakCalendarModel::changed);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, &StreakCalendarModel::changed);
}

QString StreakCalendarModel::monthName() const {
    return dateTimeFormat(QStringLiteral("MMMM"), FFAppState::instance().calendarSelectedMonth(),
                          FFLocalizations::of().languageCode());
}

QString StreakCalendarModel::yearText() const {
    return dateTimeFormat(QStringLiteral("y"), FFAppState::instance().calendarSelectedMonth(),
                          FFLocalizations::of().languageCode());
}

QStringList StreakCalendarModel::weekdayLabels() const {
    const FFLocalizations l = FFLocalizations::of();
    QStringList labels;
    // The order of the keys is the order of the columns, so it has to match the grid's Monday
    // start.
    for (const char* key : {"xy8n0f30", "weji6jpd", "ob8t6lwp", "zl8nkuxh", "t1y92hgg", "4qys759l", "78stogsk"})
        labels.append(l.getText(QLatin1String(key)));
    return labels;
}

QVariantList StreakCalendarModel::cells() const {
    // Taken in local time because the entries' days are local too; a UTC date could mark the
    // neighbouring cell around midnight.
    const QDate today = Clock::instance().now().toLocalTime().date();
    QVariantList cells;
    for (const StreakCalendarCell& c : streakCalendarCells(FFAppState::instance().calendarSelectedMonth(), inputs_, today)) {
        cells.append(QVariantMap{{QStringLiteral("dayNumber"), QString::number(c.day.day())},
                                 {QStringLiteral("inMonth"), c.inMonth},
                                 {QStringLiteral("coin"), c.coin},
                                 {QStringLiteral("today"), c.today}});
    }
    return cells;
}

void StreakCalendarModel::setInputs(QList<InputRow> inputs) {
    // Replaces the earlier rows instead of adding to them, so the caller passes everything the
    // month needs in one call.
    inputs_ = std::move(inputs);
    emit changed();
}

// Through the app state's update, which tells every page that watches it: the spending
// calendar and this page, which reads the new month's rows.
void StreakCalendarModel::moveMonth(const QDateTime& month) {
    FFAppState& s = FFAppState::instance();
    s.update([&] { s.setCalendarSelectedMonth(month); });
}

void StreakCalendarModel::previousMonth() {
    // Steps from the month on show and not from today, so repeated calls keep moving back.
    moveMonth(firstOfPreviousMonth(FFAppState::instance().calendarSelectedMonth()));
}

void StreakCalendarModel::nextMonth() { moveMonth(firstOfNextMonth(FFAppState::instance().calendarSelectedMonth())); }

// Passes the present moment itself, not the first of the month; the grid needs only a time that
// lies in the month.
void StreakCalendarModel::thisMonth() { moveMonth(Clock::instance().now()); }
