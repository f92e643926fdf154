// One user's lend/borrow list from loan_with_total among 50,000 loans of 5,000 users
// (ten each, every loan with two repayments and a principal movement: 150,000 input
// rows): the statement the REST layer builds for the app's query, stepped and written
// as JSON on one connection. The totals are summed for the ten loans asked for only,
// so the figure stays far under 5 ms whatever the others hold.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "backend_bench_database.h"
#include "core/caller.h"
#include "core/json_rows_writer.h"
#include "core/query_string.h"
#include "core/sqlite_connection.h"
#include "core_application_main.h"
#include "rest/rest_query.h"
#include "rest/rest_service.h"

namespace {

// Loan ids run on across users, so user u owns loans (u - 1) * 10 + 1 to u * 10: user 2500 has
// 24991 to 25000.
constexpr int kUsers = 5000;
constexpr int kLoansPerUser = 10;
const std::string kCreated = "2025-01-01T00:00:00.000+00:00";

std::string userName(int u) { return "user-" + std::to_string(u); }

struct Fixture : BackendBenchDatabase {
    bool ready = false;
};

// Filled once, on the first call, and shared by every later run in the process, so the benchmark
// must only read from it. When open() fails, it comes back with ready still false and no rows.
Fixture& fixture() {
    static Fixture f = [] {
        Fixture f;
        if (!f.open()) return f;
        SqliteConnection& db = f.db->connection();
        // One transaction holds all 205,000 inserts (5,000 wallets, 50,000 loans, 150,000 inputs);
        // without it each insert would commit on its own and the setup would take far longer.
        WriteTransaction tx(db);
        std::int64_t loan = 0;
        for (int u = 1; u <= kUsers; ++u) {
            const std::string user = userName(u);
            db.run("INSERT INTO wallet(id, name, user_id, currency_code, created_at) VALUES (?, 'W', ?, 'USD', ?)",
                   {std::int64_t(u), user, kCreated});
            for (int l = 0; l < kLoansPerUser; ++l) {
                // Ids are given explicitly, so the input rows below can name their loan without
                // reading an id back.
                ++loan;
                db.run("INSERT INTO loan(id, user_id, wallet_id, title, counterparty_name, direction, principal_amount, "
                       "currency_code, currency_symbol, start_date, created_at) "
                       "VALUES (?, ?, ?, 'Loan', 'Sam', ?, 100, 'USD', '$', '2025-01-01T09:00:00', ?)",
                       {loan, user, std::int64_t(u), std::string(l % 2 ? "borrowed" : "lent"), kCreated});
                // The principal movement points to its loan through linking_loan_id, the
                // repayments below through loan_id. Each loan of 100 thus has 2 * 30 = 60 in
                // repayments.
                db.run("INSERT INTO input(item, amount, type, user_id, wallet_id, source_wallet_id, linking_loan_id, "
                       "created_at) VALUES ('Lent to Sam', 100, 'Lend', ?, ?, ?, ?, ?)",
                       {user, std::int64_t(u), std::int64_t(u), loan, kCreated});
                for (int r = 0; r < 2; ++r)
                    db.run("INSERT INTO input(item, amount, type, user_id, loan_id, created_at) VALUES ('Back', 30, 'Lend', ?, ?, ?)",
                           {user, loan, kCreated});
            }
        }
        tx.commit();
        // Run after the rows are in, since ANALYZE gathers the statistics SQLite's planner picks
        // indexes by.
        db.exec("ANALYZE");
        f.ready = true;
        return f;
    }();
    return f;
}

void BM_OneUsersLoansWithTotals(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the backend has no schema description");
        return;
    }
    RestService rest(*f.db, f.catalog);
    const RelationInfo& relation = *f.catalog.relation(QStringLiteral("loan_with_total"));
    const QString user = QString::fromStdString(userName(kUsers / 2));
    const RestQuery query =
        RestQuery::parse(parseQueryString("/rest/v1/loan_with_total?select=*&user_id=eq." + userName(kUsers / 2) + "&order=created_at.desc"));
    const RestService::ReadStatement read = rest.readStatement(relation, query);
    // Both lists follow relation.columns, so one index means the same column in each. The pointers
    // lead into the fixture's catalog, which outlives the loop.
    std::vector<QString> keys;
    std::vector<const ColumnInfo*> infos;
    for (const ColumnInfo& c : relation.columns) {
        keys.push_back(c.name);
        infos.push_back(&c);
    }
    const CallerScope scope(Caller{user, QStringLiteral("authenticated"), {}, {}});
    size_t rows = 0;
    for (auto _ : state) {
        // Prepared anew in each iteration, so the time includes preparing and binding as well as
        // stepping and writing.
        SqliteStatement statement(f.db->connection().handle(), read.sql);
        statement.bindAll(read.binds);
        JsonRowsWriter writer(keys, infos);
        // Reset each time, so the check after the loop sees one run's count and not a sum.
        rows = 0;
        while (statement.step()) {
            ++rows;
            writer.appendRow(statement.handle());
        }
        writer.close();
        benchmark::DoNotOptimize(writer.takePending().size());
    }
    // Keeps a read that found too few rows from passing as a fast one.
    if (rows != kLoansPerUser) state.SkipWithError("the user's loans were not all read");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OneUsersLoansWithTotals)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
