#include "kivo/widgets/date_text.h"

#include "kivo/custom_functions/date_time_format.h"

QString DateText::format(const QString& skeleton, const QDate& date, const QString& languageCode) const {
    if (!date.isValid()) return {};
    // Midday: no time zone reading of the day can move it to a neighbour.
    return dateTimeFormat(skeleton, QDateTime(date, QTime(12, 0)), languageCode);
}
