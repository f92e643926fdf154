// The backend's recurring job over 100,000 definitions in 20 wallets, of which 1,000
// are due (100 of those entered in euros): one run books their 1,000 rows and moves
// their next dates on. With the index on next_occurrence (index:1) and without it
// (index:0), against a floor: the same 1,000 input rows and 1,000 updates written in
// one transaction on the same connection, with nothing read.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <cstdio>
#include <memory>

#include "backend_bench_database.h"
#include "core/sqlite_connection.h"
#include "core_application_main.h"
#include "functions/exchange_rate_book.h"
#include "jobs/recurring_job.h"

namespace {

constexpr int kDefinitions = 100000;
constexpr int kDue = 1000;
constexpr int kWallets = 20;
const char* kDueAt = "2030-01-01T08:00:00.000";  // 07:00 UTC in Berlin
// Five hours past the due time and well before the first definition that is not due, which falls
// on 20 January. With a monthly interval a due definition has one occurrence to book, so 1,000 due
// definitions should give 1,000 rows.
const QDateTime kNow = QDateTime(QDate(2030, 1, 1), QTime(12, 0), Qt::UTC);

// The objects are held by pointer, so the references handed to `job` stay valid if the fixture is
// moved. `job` is declared after `rates` and so is destroyed before it.
struct Fixture : BackendBenchDatabase {
    std::unique_ptr<ExchangeRateBook> rates;
    std::unique_ptr<RecurringJob> job;
    bool ready = false;
};

Fixture& fixture() {
    // Built on the first call and shared by both benchmarks, since filling the tables is far
    // slower than a run. If the database does not open, `ready` stays false and the callers skip.
    static Fixture f = [] {
        Fixture f;
        if (!f.open()) return f;
        SqliteConnection& db = f.db->connection();
        f.rates = std::make_unique<ExchangeRateBook>(*f.db, QString());
        f.rates->seedDefaults();
        WriteTransaction tx(db);
        for (int w = 1; w <= kWallets; ++w) {
            db.run("INSERT INTO wallet(id, name, user_id, currency_code, created_at) VALUES (?, 'W', 'u1', 'USD', ?)",
                   {std::int64_t(w), std::string("2029-01-01T00:00:00.000+00:00")});
            db.run("INSERT INTO category(id, title, type, wallet_id, user_id, created_at) VALUES (?, 'Rent', 'Expense', ?, 'u1', ?)",
                   {std::int64_t(w), std::int64_t(w), std::string("2029-01-01T00:00:00.000+00:00")});
        }
        // Definitions that are not due are spread 1,500 seconds apart from here: number 1,001
        // lands on 2030-01-20 and number 100,000 on 2034-10-05.
        const QDateTime later(QDate(2030, 1, 3), QTime(9, 0), Qt::UTC);
        for (int i = 1; i <= kDefinitions; ++i) {
            // The due definitions take ids 1 to 1,000, which lets resetDue find them again by id
            // alone.
            const bool due = i <= kDue;
            const std::string next =
                due ? std::string(kDueAt)
                    : later.addSecs(qint64(i) * 1500).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
            const bool euros = i <= kDue / 10;
            // Wallet and category ids run in step, so `i % kWallets + 1` picks a category of the
            // same wallet: definition 20 goes to wallet 1 and category 1. Each wallet thus gets
            // 5,000 definitions, 50 of them due.
            db.run("INSERT INTO recurring_transactions(id, user_id, wallet_id, category_id, item, type, amount, "
                   "original_amount, original_currency, interval_value, interval_unit, next_occurrence, next_date, "
                   "timezone, message_in, message_out, created_at) "
                   "VALUES (?, 'u1', ?, ?, 'Flat', 'Expense', 500, ?, ?, 1, 'Month', ?, ?, 'Europe/Berlin', 'in', 'out', ?)",
                   {std::int64_t(i), std::int64_t(i % kWallets + 1), std::int64_t(i % kWallets + 1),
                    euros ? SqlValue(450.0) : SqlValue(), euros ? SqlValue(std::string("EUR")) : SqlValue(), next, next,
                    std::string("2029-06-01T00:00:00.000+00:00")});
        }
        tx.commit();
        // Runs after the commit so that the query planner's statistics describe the filled tables.
        db.exec("ANALYZE");
        f.job = std::make_unique<RecurringJob>(*f.db, *f.rates);
        f.ready = true;
        return f;
    }();
    return f;
}

// Puts the due definitions back and drops what the last run booked.
void resetDue(SqliteConnection& db) {
    WriteTransaction tx(db);
    // The fixture puts nothing in `input`, so the recurring rows found here were booked by the job
    // or written by the floor.
    db.run("DELETE FROM input WHERE is_recurring = 1");
    db.run("UPDATE recurring_transactions SET next_occurrence = ?, next_date = ? WHERE id <= ?",
           {std::string(kDueAt), std::string(kDueAt), std::int64_t(kDue)});
    db.run("DELETE FROM _recurring_anchors");
    // Comes after the other statements so that any changes they log are cleared as well, and each
    // iteration starts from an empty log.
    db.run("DELETE FROM _sync_changes");
    tx.commit();
}

void BM_RecurringJobRun(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the backend has no schema description");
        return;
    }
    SqliteConnection& db = f.db->connection();
    // The database outlives this function, so each case sets the index state it needs instead of
    // relying on what the case before it left.
    if (state.range(0) == 0) db.exec("DROP INDEX IF EXISTS idx_recurring_transactions_next_occurrence");
    else db.exec("CREATE INDEX IF NOT EXISTS idx_recurring_transactions_next_occurrence ON recurring_transactions(next_occurrence)");
    int booked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetDue(db);
        state.ResumeTiming();
        booked = f.job->run(kNow).booked;
    }
    // `booked` holds the count of the last iteration, so the check covers that run.
    if (booked != kDue) state.SkipWithError("the run did not book every due definition");
    state.counters["booked"] = booked;
}
BENCHMARK(BM_RecurringJobRun)->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// The floor: the same writes with nothing to find or compute.
void BM_RecurringWriteFloor(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the backend has no schema description");
        return;
    }
    SqliteConnection& db = f.db->connection();
    for (auto _ : state) {
        state.PauseTiming();
        resetDue(db);
        state.ResumeTiming();
        // Opening the transaction and committing it are both inside the timed part, because the
        // commit is a cost the job cannot avoid either.
        WriteTransaction tx(db);
        for (int i = 1; i <= kDue; ++i) {
            // The uuids repeat in every iteration; resetDue has already deleted the rows that
            // carried them.
            db.run("INSERT INTO input(item, amount, type, date, user_id, wallet_id, category_id, subcategory_id, note, "
                   "is_recurring, message_in, message_out, original_amount, original_currency, exchange_rate, client_uuid, "
                   "version, created_at) VALUES ('Flat', 500, 'Expense', ?, 'u1', ?, ?, NULL, NULL, 1, 'in', 'out', NULL, "
                   "NULL, NULL, ?, 1, '2030-01-01T12:00:00.000+00:00')",
                   {std::string(kDueAt), std::int64_t(i % kWallets + 1), std::int64_t(i % kWallets + 1),
                    "uuid-" + std::to_string(i)});
            // The next date is a constant, one month on at the same local time, so the floor pays
            // for no calendar or time zone work.
            db.run("UPDATE recurring_transactions SET next_occurrence = ?, next_date = ? WHERE id = ?",
                   {std::string("2030-02-01T08:00:00.000"), std::string("2030-02-01T08:00:00.000"), std::int64_t(i)});
        }
        tx.commit();
    }
}
BENCHMARK(BM_RecurringWriteFloor)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
