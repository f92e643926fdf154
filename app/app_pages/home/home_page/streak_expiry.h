#pragma once

#include <QDateTime>
#include <optional>

// The whole hours, rounded up, from now until local midnight at the start of the second
// day after the last log's day (none: 1 January 2025); 0 during the first hour after
// that midnight, negative from then on, when the streak has lapsed.
int streakExpiryTime(const std::optional<QDateTime>& lastLogTime);
