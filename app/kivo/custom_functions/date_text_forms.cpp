/*
 * Reads and writes dates in fixed text forms, naming the locale for each output so that the user's
 * own does not alter it.
 */
#include "kivo/custom_functions/date_text_forms.h"

#include <QLocale>
#include <QRegularExpression>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"

std::optional<QDateTime> stringToDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // QDate is invalid for a day such as 2023-02-30, so a failed match and an impossible date
    // share the check below.
    const QDate day = match.hasMatch()
                          ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                          : QDate();
    if (!day.isValid()) {
        logLine(QStringLiteral("[dates]"), QStringLiteral("not a yyyy-MM-dd date: \"%1\"").arg(text.left(40)));
        return std::nullopt;
    }
    return localDayStart(day);
}

QString currentTimeEnglish() {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(Clock::instance().now(), QStringLiteral("yyyy-MM-dd, ddd"));
}

QString currentTimeString() {
    // Hyphens replace the colons of the time, which some file systems refuse in names; the quoted
    // T is literal.
    return QLocale::c().toString(Clock::instance().now(), QStringLiteral("yyyy-MM-dd'T'HH-mm-ss.zzz"));
}
