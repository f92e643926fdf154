// The sync stream over 100,000 transactions in 20 wallets, with every insert in the
// change log, for a member of one of the wallets (5,000 of the rows): a stream resumed
// just before one change in that wallet, until the change's checkpoint (a delivery); and
// resumed just before the member is removed, until every row of the wallet is taken
// back (a retraction).
#include <benchmark/benchmark.h>

#include <memory>

#include "backend_bench_database.h"
#include "core/caller.h"
#include "core/sqlite_connection.h"
#include "core_application_main.h"
#include "rest/rest_service.h"
#include "sync/sync_stream.h"

namespace {

constexpr int kInputs = 100000;
constexpr int kWallets = 20;
const Caller kMember{QStringLiteral("member"), QStringLiteral("authenticated"), {}, {}};

struct Fixture : BackendBenchDatabase {
    std::unique_ptr<RestService> rest;
    std::unique_ptr<SyncStream> stream;
    bool ready = false;
};

Fixture& fixture() {
    static Fixture f = [] {
        Fixture f;
        if (!f.open()) return f;
        SqliteConnection& db = f.db->connection();
        WriteTransaction tx(db);
        for (int w = 1; w <= kWallets; ++w) {
            db.run("INSERT INTO wallet(id, name, user_id, currency_code) VALUES (?, 'W', 'owner', 'USD')", {std::int64_t(w)});
            db.run("INSERT INTO wallet_members(wallet_id, user_id, role) VALUES (?, 'owner', 'Owner')", {std::int64_t(w)});
        }
        for (int i = 1; i <= kInputs; ++i) {
            db.run("INSERT INTO input(id, item, amount, type, date, user_id, wallet_id, client_uuid) "
                   "VALUES (?, 'Lunch', 12, 'Expense', '2030-01-01T12:00:00', 'owner', ?, ?)",
                   {std::int64_t(i), std::int64_t(i % kWallets + 1), "uuid-" + std::to_string(i)});
        }
        tx.commit();
        db.exec("ANALYZE");
        f.rest = std::make_unique<RestService>(*f.db, f.catalog);
        f.stream = std::make_unique<SyncStream>(*f.db, f.catalog, *f.rest, 1000000);
        f.ready = true;
        return f;
    }();
    return f;
}

std::int64_t lastSequence(SqliteConnection& db) {
    return std::get<std::int64_t>(db.query("SELECT max(seq) FROM _sync_changes")[0][0]);
}

// Serves the member from `checkpoint` until the first checkpoint it completes; gives
// the number of deletions sent.
int serveOnce(Fixture& f, std::int64_t checkpoint) {
    int deletions = 0;
    f.stream->serve(kMember, QString::number(checkpoint), [&](const std::string& line) {
        if (line.find("\"op\":\"DELETE\"") != std::string::npos) ++deletions;
        return line.find("checkpoint_complete") == std::string::npos;
    });
    return deletions;
}

void join(SqliteConnection& db) {
    db.run("INSERT INTO wallet_members(wallet_id, user_id, role) VALUES (1, 'member', 'Member')");
}

void BM_SyncDelivery(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the backend has no schema description");
        return;
    }
    SqliteConnection& db = f.db->connection();
    db.run("DELETE FROM wallet_members WHERE user_id = 'member'");
    join(db);
    double amount = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int64_t before = lastSequence(db);
        db.run("UPDATE input SET amount = ? WHERE id = 20", {amount += 1});
        state.ResumeTiming();
        serveOnce(f, before);
    }
}
BENCHMARK(BM_SyncDelivery)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_SyncRetraction(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the backend has no schema description");
        return;
    }
    SqliteConnection& db = f.db->connection();
    int deletions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.run("DELETE FROM wallet_members WHERE user_id = 'member'");
        join(db);
        const std::int64_t before = lastSequence(db);
        db.run("DELETE FROM wallet_members WHERE user_id = 'member'");
        state.ResumeTiming();
        deletions = serveOnce(f, before);
    }
    // The wallet's rows, the wallet and the owner's membership besides the member's own.
    if (deletions != kInputs / kWallets + 3) state.SkipWithError("not every row of the wallet was taken back");
    state.counters["deletions"] = deletions;
}
BENCHMARK(BM_SyncRetraction)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
