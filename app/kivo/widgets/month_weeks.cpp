/*
 * Turns a month into plain number maps for QML and gets weekday names by formatting seven
 * consecutive days.
 */
#include "kivo/widgets/month_weeks.h"

#include <QVariantMap>

#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"

namespace {

QVariantMap dayEntry(QDate day) {
    return {{QStringLiteral("year"), day.year()}, {QStringLiteral("month"), day.month()}, {QStringLiteral("day"), day.day()}};
}

}  // namespace

QVariantList MonthWeeks::weeksOf(int year, int month) const {
    QVariantList weeks;
    for (const QDate& monday : ::weeksOf(calendarDate(year, month, 1))) {
        QVariantMap week = dayEntry(monday);
        QVariantList days;
        // The day number can pass the month's end: Monday 29 January 2024 plus 6 asks for 35
        // January, which calendarDate has to carry to 4 February.
        for (int i = 0; i < 7; ++i) days.append(dayEntry(calendarDate(monday.year(), monday.month(), monday.day() + i)));
        week.insert(QStringLiteral("days"), days);
        weeks.append(week);
    }
    return weeks;
}

QStringList MonthWeeks::weekdayLabels(const QString& languageCode) const {
    QStringList labels;
    // This date is a Monday, so offsets 0 to 6 run Monday to Sunday.
    const QDate monday(2024, 1, 1);
    for (int i = 0; i < 7; ++i)
        labels.append(dateTimeFormat(QStringLiteral("EEEEE"), localDayStart(monday.addDays(i)), languageCode));
    return labels;
}
