#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/finverse.h"

// Where the last bank-data import stopped: the UTC day it ran and the bank ids already
// taken from that day on. The bank dates postings by day, so a posting of the mark's
// day that shows up after the import still comes in, and none comes in twice. No mark
// (the link was never imported) takes everything.
struct BankDataMark {
    std::optional<QDate> day;
    QSet<QString> keptIds;

    static BankDataMark of(const FinverseRow& link);

    // The bank's day of a posting ("yyyy-MM-dd", or a date-time read in UTC).
    static std::optional<QDate> postedDay(const QJsonObject& bankTransaction);
    static QString bankId(const QJsonObject& bankTransaction);

    // Whether the posting is newer than the mark.
    bool takes(const QJsonObject& bankTransaction) const;
    // Whether a page (newest first) reaches back before the mark, so that later pages
    // hold nothing new.
    bool reachedBefore(const QJsonArray& page) const;
    // The mark once these postings are in, for an import that ran at `nowUtc`.
    BankDataMark after(const QDateTime& nowUtc, const QJsonArray& taken) const;
};
