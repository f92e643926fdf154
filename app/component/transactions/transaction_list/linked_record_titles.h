#pragma once

#include <QHash>
#include <QString>

struct TransactionLookups;
struct TransactionListEntry;

// The titles of the goals, debts, loans and challenges that movement rows point at,
// by the id a row names them with. A row whose own columns carry no title takes its
// record's from here: the local database's rows name no goal, debt or loan, and the
// savings row behind a challenge has no title of its own anywhere.
struct LinkedRecordTitles {
    QHash<qint64, QString> goals;       // by savings id
    QHash<qint64, QString> debts;       // by debt id
    QHash<qint64, QString> loans;       // by loan id
    QHash<qint64, QString> challenges;  // by the member's savings id

    // The titles of the lists that have loaded (the first row of an id wins, as a
    // look-up from the front finds it).
    static LinkedRecordTitles of(const TransactionLookups& lookups);

    // What a movement row into a goal, debt, loan or challenge names: its own title
    // column, else its record's title; "" when neither is known or the row is of
    // another type.
    QString titleOf(const TransactionListEntry& entry) const;

    bool operator==(const LinkedRecordTitles&) const = default;
};
