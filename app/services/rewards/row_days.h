#pragma once

#include <QDate>
#include <QHash>
#include <optional>

#include "platform/sqlite/typed_rows.h"

// A value as a number (0 for none) and as a whole number (none when it is not one).
double numberOf(const SqlValue& value);
std::optional<qint64> wholeNumberOf(const SqlValue& value);

// The calendar days of stored date-time texts, read without a time-zone conversion per
// row, so a year of entries is judged in milliseconds: a wall-clock text's day is the
// date it spells; an instant's local day is found among the local midnights around it,
// each worked out once.
class RowDays {
public:
    // "2025-03-05T12:00:00" (no zone): the date as written.
    static std::optional<QDate> wallClockDay(const SqlValue& value);
    // "2025-03-05" or "2025-03-05T12:00[:00[.fff]]" and nothing after it: the date as
    // written (a text without zone is local time already); none for any other text.
    static std::optional<QDate> zonelessDay(const SqlValue& value);
    // "2025-03-05T12:00:00.000Z" or with an offset: the local day the instant falls on.
    std::optional<QDate> localDay(const SqlValue& value);
    // A stored boolean (true, or 1 from the local database).
    static bool isTrue(const SqlValue& value);

private:
    qint64 midnightMs(const QDate& day);
    QHash<qint64, qint64> midnights_;  // by Julian day
};
