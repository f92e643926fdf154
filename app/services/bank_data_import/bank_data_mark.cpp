/*
 * Decides which postings are new by combining a UTC day with the bank ids already taken. of()
 * rebuilds the mark from the link row, takes() and reachedBefore() test postings and pages against
 * it, and after() derives the next mark without changing this one.
 */
#include "services/bank_data_import/bank_data_mark.h"

#include <QJsonDocument>

BankDataMark BankDataMark::of(const FinverseRow& link) {
    BankDataMark mark;
    if (const std::optional<QDateTime> last = link.lastSync()) mark.day = last->toUTC().date();
    // Missing or unreadable text gives an empty list, which leaves the day alone to decide.
    const QJsonArray ids = QJsonDocument::fromJson(link.getField<QString>(QStringLiteral("last_sync_ids"))
                                                       .value_or(QString())
                                                       .toUtf8())
                               .array();
    for (const QJsonValue& id : ids)
        if (id.isString()) mark.keptIds.insert(id.toString());
    return mark;
}

std::optional<QDate> BankDataMark::postedDay(const QJsonObject& t) {
    const QString text = t.value(QLatin1String("posted_date")).toString();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // A plain date has exactly ten characters. Longer text is read as a date-time:
    // "2025-03-08T02:00:00+08:00" falls on 2025-03-07 in UTC.
    if (day.isValid() && text.size() == 10) return day;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (at.isValid()) return at.toUTC().date();
    return std::nullopt;
}

QString BankDataMark::bankId(const QJsonObject& t) { return t.value(QLatin1String("transaction_id")).toString(); }

bool BankDataMark::takes(const QJsonObject& t) const {
    if (!day) return true;
    const QString id = bankId(t);
    if (!id.isEmpty() && keptIds.contains(id)) return false;
    // A posting without a readable day is taken rather than lost; its id keeps it once.
    const std::optional<QDate> posted = postedDay(t);
    return !posted || *posted >= *day;
}

bool BankDataMark::reachedBefore(const QJsonArray& page) const {
    if (!day || page.isEmpty()) return false;
    const std::optional<QDate> oldest = postedDay(page.last().toObject());
    // The comparison is strict because a page ending on the mark's own day may be followed by more
    // postings of that day.
    return oldest && *oldest < *day;
}

BankDataMark BankDataMark::after(const QDateTime& nowUtc, const QJsonArray& taken) const {
    BankDataMark next;
    next.day = nowUtc.toUTC().date();
    // A second import on the same day must still remember the first one's ids. On a later day they
    // can go, since dated postings from before the new mark are refused by their day.
    if (day == next.day) next.keptIds = keptIds;
    for (const QJsonValue& v : taken) {
        const QJsonObject t = v.toObject();
        const std::optional<QDate> posted = postedDay(t);
        if ((!posted || *posted >= *next.day) && !bankId(t).isEmpty()) next.keptIds.insert(bankId(t));
    }
    return next;
}
