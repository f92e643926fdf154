// The transactions page's query over a large local database: one month of one wallet
// out of 100,000 rows in 20 wallets, held against the same statement in the sqlite3
// shell, and how soon a watch re-emits after an insert.
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "event_loop.h"
#include "shell_floor.h"
#include "platform/sync_client/sync_database.h"
#include "services/powersync/local_sync_schema.h"

namespace {

// Both sides of each comparison go through date(), which drops the time of day, so entries from
// any hour of the last day still count. The placeholders take the first day, the last day and the
// wallet, in that order.
const QString kMonthQuery = QStringLiteral(
    "SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) AND wallet_id IN (?) "
    "AND amount != 0 ORDER BY date DESC, created_at DESC");

// Holds the filled database and its folder. Members are destroyed in reverse order, so the
// database goes before the folder is removed.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<SyncDatabase> db;

    Fixture() {
        db = std::make_unique<SyncDatabase>(dir.filePath(QStringLiteral("bench.db")), localSyncSchema());
        runTask(db->initialize());
        runTask(db->executeWithoutUpload(localInputViewSql()));
        runTask(db->executeWithoutUpload(localWalletViewWithMembersSql()));
        QList<SyncDownloadOp> ops;
        for (int w = 1; w <= 20; ++w) {
            ops.append({SyncDownloadOp::Kind::Put, QStringLiteral("wallet"), QString::number(w),
                        QJsonObject{{"server_id", w}, {"name", QStringLiteral("Wallet %1").arg(w)}, {"user_id", "u"}}});
            for (int c = 0; c < 10; ++c) {
                // Ids are the wallet times 100 plus 0 to 9, so wallet 7 owns 700 to 709 and no two
                // wallets share one. The entries below build their category id the same way and so
                // stay within their own wallet.
                const int id = w * 100 + c;
                ops.append({SyncDownloadOp::Kind::Put, QStringLiteral("category"), QString::number(id),
                            QJsonObject{{"server_id", id}, {"type", c < 8 ? "Expense" : "Income"}, {"title", "Cat"}}});
            }
        }
        // The fixed seed gives the same rows on every run. Each wallet gets 5,000 entries spread
        // over 1,095 days, so a 31-day month of one wallet holds about 140. Amounts run from 1 to
        // 500, so the query's test for zero drops none of them.
        QRandomGenerator rng(42);
        const QDate first(2023, 1, 1);
        for (int i = 0; i < 100000; ++i) {
            const int wallet = 1 + i % 20;
            const QDate day = first.addDays(rng.bounded(3 * 365));
            ops.append({SyncDownloadOp::Kind::Put, QStringLiteral("input"), QStringLiteral("uuid-%1").arg(i),
                        QJsonObject{{"server_id", i + 1},
                                    {"wallet_id", wallet},
                                    {"user_id", "u"},
                                    {"category_id", wallet * 100 + int(rng.bounded(10))},
                                    {"amount", 1 + rng.bounded(500)},
                                    {"item", "Item"},
                                    {"date", day.toString(Qt::ISODate)},
                                    {"created_at", day.startOfDay(Qt::UTC).toString(Qt::ISODate)}}});
        }
        runTask(db->applyCheckpoint(ops, QStringLiteral("bench")), 600000);
    }
};

// Built on the first call and shared afterwards, so rows that one benchmark inserts are still
// there for the next.
Fixture& fixture() {
    static Fixture f;
    return f;
}

QVariantList monthArgs() { return {QStringLiteral("2024-05-01T00:00:00"), QStringLiteral("2024-05-31T00:00:00"), 7}; }

// Row count of the last month query, handed to main for its report; it stays -1 if a filter leaves
// that benchmark out.
qsizetype monthRows = -1;

void BM_MonthOfOneWallet(benchmark::State& state) {
    auto& f = fixture();
    qsizetype rows = 0;
    for (auto _ : state) rows = runTaskSleeping(f.db->getAll(kMonthQuery, monthArgs())).size();
    state.counters["rows"] = double(rows);
    monthRows = rows;
}
BENCHMARK(BM_MonthOfOneWallet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WatchReemitAfterInsert(benchmark::State& state) {
    auto& f = fixture();
    int emits = 0;
    auto sub = f.db->watch(kMonthQuery, monthArgs()).listen([&](const SqlRows&) { ++emits; });
    // The first result comes from the subscription itself, so it is awaited here and not taken for
    // an answer to an insert.
    waitUntil([&] { return emits >= 1; });
    static int n = 0;  // ids stay unique across repetitions
    for (auto _ : state) {
        // The count is read before the insert, so a result that arrives while the insert is still
        // running also ends the wait.
        const int before = emits;
        const QString id = QStringLiteral("new-%1").arg(n++);
        // The new row is for wallet 7, in May 2024 and not zero, so it falls within the watched
        // query and each insert changes its result.
        runTask(f.db->execute(QStringLiteral("INSERT INTO input (id, wallet_id, amount, date, created_at) VALUES (?, 7, 5, '2024-05-10', '2024-05-10T10:00:00Z')"),
                              {id}));
        waitUntil([&] { return emits > before; }, 10000);
    }
}
BENCHMARK(BM_WatchReemitAfterInsert)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fills the database now, so that its cost falls in no benchmark and the shell has a file to
    // read.
    fixture();
    // The floor: the page's statement with the page's parameters in the sqlite3 shell,
    // which prepares, steps and writes out every row with none of our worker, its
    // hand-over or its row decoding. Taken first: the benchmarks after it add rows to
    // the month.
    std::vector<std::pair<QString, QVariant>> parameters;
    const QVariantList args = monthArgs();
    // SQLite numbers bare placeholders from 1, left to right, so the shell's ?1, ?2 and ?3 are the
    // two days and the wallet.
    for (qsizetype i = 0; i < args.size(); ++i) parameters.emplace_back(QStringLiteral("?%1").arg(i + 1), args[i]);
    const ShellFloor floor = measureShellFloor(fixture().db->path(), kMonthQuery, parameters);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The library adds the repeat count to the benchmark's name, so this text must change along
    // with Repetitions(5) above.
    printAgainstFloor("Month of one wallet", reporter.medianMs("BM_MonthOfOneWallet/repeats:5"), floor, monthRows);
    benchmark::Shutdown();
    return 0;
}
