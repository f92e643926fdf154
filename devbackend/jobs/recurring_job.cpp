/*
 * Books recurring definitions that have fallen due as rows of input and moves each on to its next
 * date. A run reads candidates up to a generous horizon, decides in each definition's own time
 * zone whether it is due, passes over those it cannot book and hands the rest to book. That
 * inserts a row per elapsed occurrence, then stores the next date and its anchor day. The whole
 * run is one transaction with a savepoint per definition, and the exchange rates are loaded at
 * first need and shared.
 */
#include "jobs/recurring_job.h"

#include <QSet>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/exchange_rate_book.h"
#include "jobs/recurring_schedule.h"

namespace {

// No zone is more than 14 hours ahead of UTC: a wall-clock time later than this cannot
// be due anywhere, so the index on next_occurrence bounds what a run reads.
constexpr qint64 kWidestZoneAheadSecs = 15 * 3600;

// Gives nothing for NULL and also for a number: a value of another storage type is not turned into
// text.
std::optional<QString> text(const SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
    return std::nullopt;
}
std::optional<qint64> integer(const SqlValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return qint64(*d);
    return std::nullopt;
}
std::optional<double> number(const SqlValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return double(*i);
    return std::nullopt;
}
SqlValue orNull(const std::optional<QString>& v) {
    if (!v) return std::monostate{};
    return v->toStdString();
}
SqlValue orNull(const std::optional<double>& v) {
    if (!v) return std::monostate{};
    return *v;
}

// The amounts of currencies without minor units are whole; others keep two decimals.
double roundFor(const QString& code, double amount) {
    static const QSet<QString> zeroDecimal{"BIF", "CLP", "DJF", "GNF", "IDR", "ISK", "JPY", "KMF", "KRW",
                                           "PYG", "RWF", "UGX", "VND", "VUV", "XAF", "XOF", "XPF"};
    // 1234.56 becomes 1235 in JPY, while 12.346 in USD becomes 12.35.
    if (zeroDecimal.contains(code)) return std::round(amount);
    return std::round(amount * 100) / 100;
}

// The columns are read by position in run, so both orders must change together. The wallet is a
// LEFT JOIN so that a definition whose wallet is gone still comes back and is counted as skipped.
const char* kDueDefinitions = R"(
SELECT r.id, r.next_occurrence, r.timezone, r.interval_value, r.interval_unit, r.user_id, r.wallet_id,
       r.category_id, r.subcategory_id, r.item, r.note, r.type, r.amount, r.original_amount, r.original_currency,
       r.message_in, r.message_out, w.id, w.currency_code, w.to_be_deleted,
       w.user_id = r.user_id OR EXISTS (SELECT 1 FROM wallet_members m WHERE m.wallet_id = r.wallet_id AND m.user_id = r.user_id),
       a.anchor_day, a.written_next
FROM recurring_transactions r
LEFT JOIN wallet w ON w.id = r.wallet_id
LEFT JOIN _recurring_anchors a ON a.definition_id = r.id
WHERE r.next_occurrence <= ?)";

}  // namespace

struct RecurringJob::Definition {
    qint64 id = 0;
    // Kept as the stored text, because book compares it exactly with anchorWrittenFor.
    QString nextText;
    QTimeZone zone;
    std::optional<qint64> intervalValue;
    std::optional<RecurringSchedule::Unit> unit;
    std::optional<QString> userId;
    std::optional<qint64> walletId;
    SqlValue categoryId, subcategoryId;
    std::optional<QString> item, note, type, messageIn, messageOut;
    std::optional<double> amount, originalAmount;
    std::optional<QString> originalCurrency;
    bool walletExists = false;
    QString walletCurrency;
    bool walletToBeDeleted = false;
    bool userInWallet = false;
    std::optional<qint64> anchorDay;
    std::optional<QString> anchorWrittenFor;
};

// Read once per run, and only when a definition needs them.
struct RecurringJob::Rates {
    ExchangeRateBook& book;
    std::optional<QHash<QString, double>> perUsd;
    // Both rates are per US dollar, so dividing them cancels the dollar: EUR 0.9 and JPY 150 give
    // 166.67 yen per euro. A currency missing from the table reads as 0 and gives no rate instead
    // of a division by zero.
    std::optional<double> rate(const QString& from, const QString& to) {
        if (!perUsd) perUsd = book.ratesPerUsd();
        const double a = perUsd->value(from), b = perUsd->value(to);
        if (a <= 0 || b <= 0) return std::nullopt;
        return b / a;
    }
};

// The query in run joins this table, so it must exist before the first run.
RecurringJob::RecurringJob(Database& db, ExchangeRateBook& rates) : db_(db), rates_(rates) {
    // The day a monthly or yearly definition falls on, kept beside the next date the job
    // wrote: a clamped 28 February goes on to 31 March. A next date changed since (an
    // edit) starts a new anchor.
    db_.connection().exec(
        "CREATE TABLE IF NOT EXISTS _recurring_anchors (definition_id INTEGER PRIMARY KEY, "
        "anchor_day INTEGER NOT NULL, written_next TEXT NOT NULL)");
}

RecurringJob::Outcome RecurringJob::run(const QDateTime& now) {
    SqliteConnection& db = db_.connection();
    const QDateTime nowUtc = now.toUTC();
    // At 20:00 UTC on 10 March the horizon is 11:00 on 11 March, written without a zone like the
    // stored dates it is compared with.
    const QString horizon = RecurringSchedule::wallClockText(
        QDateTime(nowUtc.date(), nowUtc.time(), Qt::UTC).addSecs(kWidestZoneAheadSecs));
    Outcome outcome;
    int withoutInterval = 0;
    int outsideWallet = 0;
    Rates rates{rates_, std::nullopt};
    // Reading a zone from the time-zone database is dear; definitions share few zones.
    QHash<QString, QTimeZone> zones;

    // Opened before the query, so that the due list and the rows written from it belong to one
    // transaction.
    WriteTransaction tx(db);
    for (const auto& row : db.query(kDueDefinitions, {horizon.toStdString()})) {
        Definition d;
        d.id = integer(row[0]).value_or(0);
        d.nextText = text(row[1]).value_or(QString());
        const QString zoneName = text(row[2]).value_or(QString());
        auto zone = zones.find(zoneName);
        if (zone == zones.end()) zone = zones.insert(zoneName, RecurringSchedule::zoneNamed(zoneName));
        d.zone = *zone;
        d.intervalValue = integer(row[3]);
        d.unit = RecurringSchedule::unitFrom(text(row[4]).value_or(QString()));
        d.userId = text(row[5]);
        d.walletId = integer(row[6]);
        d.categoryId = row[7];
        d.subcategoryId = row[8];
        d.item = text(row[9]);
        d.note = text(row[10]);
        d.type = text(row[11]);
        d.amount = number(row[12]);
        d.originalAmount = number(row[13]);
        d.originalCurrency = text(row[14]);
        d.messageIn = text(row[15]);
        d.messageOut = text(row[16]);
        d.walletExists = integer(row[17]).has_value();
        d.walletCurrency = text(row[18]).value_or(QStringLiteral("USD")).trimmed().toUpper();
        if (d.walletCurrency.isEmpty()) d.walletCurrency = QStringLiteral("USD");
        d.walletToBeDeleted = integer(row[19]).value_or(0) != 0;
        d.userInWallet = integer(row[20]).value_or(0) != 0;
        d.anchorDay = integer(row[21]);
        d.anchorWrittenFor = text(row[22]);

        const QDateTime next = RecurringSchedule::wallClockFrom(d.nextText);
        // The horizon lets in definitions that are not due yet. At 20:00 UTC on 10 March, a next
        // date of 09:00 on 11 March is due at UTC+14 (19:00 UTC) but not at UTC+9 (midnight UTC).
        // An unreadable date is passed over uncounted.
        if (!next.isValid() || RecurringSchedule::instantOf(next, d.zone) > nowUtc) continue;
        // The loop in book ends only because each step moves the date forward, and it dereferences
        // both values unchecked.
        if (!d.intervalValue || *d.intervalValue < 1 || !d.unit) {
            ++withoutInterval;
            continue;
        }
        // A skipped definition keeps its next date, so later runs meet it again and book the
        // backlog once it qualifies. An existing wallet also means wallet_id is set, which book
        // relies on.
        if (!d.userId || !d.walletExists || d.walletToBeDeleted || !d.userInWallet) {
            ++outsideWallet;
            continue;
        }
        // One definition's rows and next dates stand or fall together; a fault in one
        // leaves the others booked.
        db.exec("SAVEPOINT recurring_definition");
        try {
            // If book throws, neither count changes, so rows rolled back are not reported.
            outcome.booked += book(db, d, nowUtc, rates);
            ++outcome.definitions;
            db.exec("RELEASE recurring_definition");
        } catch (const std::exception& e) {
            // ROLLBACK TO undoes the rows but leaves the savepoint open; RELEASE then removes it,
            // so the next definition does not nest inside it.
            db.exec("ROLLBACK TO recurring_definition; RELEASE recurring_definition");
            std::fprintf(stderr, "[recurring] definition %lld not booked: %s\n", static_cast<long long>(d.id), e.what());
        }
    }
    tx.commit();
    outcome.skipped = withoutInterval + outsideWallet;
    if (outcome.skipped > 0)
        std::fprintf(stderr,
                     "[recurring] skipped %d due definitions: %d without an interval of at least 1, %d whose owner "
                     "left the wallet or whose wallet is to be deleted\n",
                     outcome.skipped, withoutInterval, outsideWallet);
    // Comes after the commit, when the new rows are in place. A due definition books at least one
    // row, so zero means nothing was changed.
    if (outcome.booked > 0) {
        std::fprintf(stderr, "[recurring] booked %d occurrences of %d definitions\n", outcome.booked, outcome.definitions);
        db_.notifyChanged();
    }
    return outcome;
}

// Catches up on elapsed occurrences and returns the number of rows inserted. A daily definition
// next due on 1 March at 09:00, run on 3 March at 10:00, gets rows for 1, 2 and 3 March and moves
// to 4 March.
int RecurringJob::book(SqliteConnection& db, const Definition& d, const QDateTime& now, Rates& rates) {
    QDateTime occurrence = RecurringSchedule::wallClockFrom(d.nextText);
    // The stored day counts only while written_next still equals the next date; otherwise the day
    // of the current date becomes the anchor.
    const int anchorDay = d.anchorDay && d.anchorWrittenFor == d.nextText ? int(*d.anchorDay) : occurrence.date().day();

    // A definition entered in another currency books its original amount at today's rate.
    std::optional<double> amount = d.amount;
    std::optional<double> exchangeRate;
    std::optional<QString> originalCurrency;
    std::optional<double> originalAmount;
    if (d.originalAmount && d.originalCurrency) {
        const QString code = d.originalCurrency->trimmed().toUpper();
        if (!code.isEmpty() && code != d.walletCurrency) {
            originalCurrency = code;
            originalAmount = d.originalAmount;
            // Without a rate the definition's stored amount is booked, with the original amount
            // and currency still recorded and exchange_rate left NULL.
            exchangeRate = rates.rate(code, d.walletCurrency);
            if (exchangeRate) amount = roundFor(d.walletCurrency, *d.originalAmount * *exchangeRate);
        }
    }

    const std::string createdAt = ColumnValues::nowTimestampTz().toStdString();
    int rows = 0;
    // The instant is worked out afresh from each wall-clock time, so a daily 09:00 stays at 09:00
    // when the clocks change.
    while (RecurringSchedule::instantOf(occurrence, d.zone) <= now) {
        db.run("INSERT INTO input(item, amount, type, date, user_id, wallet_id, category_id, subcategory_id, note, "
               "is_recurring, message_in, message_out, original_amount, original_currency, exchange_rate, client_uuid, "
               "version, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 1, ?)",
               {orNull(d.item), orNull(amount), orNull(d.type), RecurringSchedule::wallClockText(occurrence).toStdString(),
                orNull(d.userId), std::int64_t(*d.walletId), d.categoryId, d.subcategoryId, orNull(d.note),
                orNull(d.messageIn), orNull(d.messageOut), orNull(originalAmount), orNull(originalCurrency),
                orNull(exchangeRate), Crypto::newUuid().toStdString(), createdAt});
        ++rows;
        occurrence = RecurringSchedule::advance(occurrence, *d.intervalValue, *d.unit, anchorDay);
        // Throwing makes run undo the rows already inserted for this definition, which therefore
        // keeps its old next date.
        if (!occurrence.isValid()) throw std::runtime_error("its next date falls outside the calendar");
    }
    const std::string next = RecurringSchedule::wallClockText(occurrence).toStdString();
    db.run("UPDATE recurring_transactions SET next_occurrence = ?, next_date = ? WHERE id = ?", {next, next, std::int64_t(d.id)});
    // Stores the very text just written to next_occurrence, since the next run accepts the anchor
    // only on an exact match. REPLACE keeps one anchor per definition.
    db.run("INSERT OR REPLACE INTO _recurring_anchors(definition_id, anchor_day, written_next) VALUES (?, ?, ?)",
           {std::int64_t(d.id), std::int64_t(anchorDay), next});
    return rows;
}
