#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The first moment (localDayStart) of a "yyyy-MM-dd" day; single-digit months and days
// are accepted ("2020-1-1"). Gives none, with a log line, for any other text or a date
// the calendar does not have.
std::optional<QDateTime> stringToDate(const QString& text);

// Now as "2024-01-10, Wed": the weekday always in English, whatever the app language.
QString currentTimeEnglish();
// Now as "2024-01-10T15-20-05.123", safe inside a file name.
QString currentTimeString();
