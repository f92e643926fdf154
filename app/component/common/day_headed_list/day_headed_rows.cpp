/*
 * Adds a "dayHeading" entry to history rows, pairing each row with the date at the same index and
 * leaving the choice of heading rows to uniqueDate().
 */
#include "component/common/day_headed_list/day_headed_rows.h"

#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/day_grouping.h"

QVariantList withDayHeadings(QVariantList rows, const QList<QDateTime>& dates, const QString& languageCode,
                             const QString& pattern) {
    for (int i = 0; i < rows.size() && i < dates.size(); ++i) {
        QVariantMap row = rows.at(i).toMap();
        const bool heads = dates.at(i).isValid() && uniqueDate(dates, i);
        row.insert(QStringLiteral("dayHeading"),
                   heads ? dateTimeFormat(pattern, dates.at(i), languageCode) : QString());
        // toMap() gave a copy, so the changed row must be written back.
        rows[i] = row;
    }
    return rows;
}
