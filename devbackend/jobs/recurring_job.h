#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

#include "core/database.h"

class ExchangeRateBook;

// Books the occurrences of recurring definitions that have come due. A definition is
// due when its next_occurrence, read as wall-clock time in its `timezone` (UTC when
// the name is unknown), has passed. Each missed occurrence becomes one input row dated
// that occurrence, and next_occurrence and next_date move on by the interval, all in
// the run's one write transaction: a crash books nothing, and a second run (or a
// wall-clock hour seen twice) finds nothing left to book.
class RecurringJob {
public:
    struct Outcome {
        int booked = 0;       // input rows written
        int definitions = 0;  // definitions moved on
        int skipped = 0;      // due definitions left alone (no interval, wallet left or to be deleted)
    };

    RecurringJob(Database& db, ExchangeRateBook& rates);

    Outcome run(const QDateTime& now);

private:
    struct Definition;
    struct Rates;
    // Writes one definition's due occurrences and its next dates; the number of rows.
    int book(SqliteConnection& db, const Definition& d, const QDateTime& now, Rates& rates);

    Database& db_;
    ExchangeRateBook& rates_;
};
