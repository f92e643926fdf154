#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A time of day as a time column stores it. Only the clock time of `time` matters;
// it is pinned to today's local date so that a zone suffix moves it into local time.
struct PostgresTime {
    std::optional<QDateTime> time;

    // "08:30:00" reads as 08:30 local time today; text that is no time gives no time.
    static PostgresTime tryParse(const QString& text);
    // "08:30:00.000", or nothing when there is no time.
    std::optional<QString> toIso8601String() const;
    QString toString() const;

    friend bool operator==(const PostgresTime&, const PostgresTime&) = default;
};
