// The transactions page's query over a large local database: one month of one wallet
// out of 100,000 rows in 20 wallets, and how soon a watch re-emits after an insert.
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "event_loop.h"
#include "platform/sync_client/sync_database.h"
#include "services/powersync/local_sync_schema.h"

namespace {

const QString kMonthQuery = QStringLiteral(
    "SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) AND wallet_id IN (?) "
    "AND amount != 0 ORDER BY date DESC, created_at DESC");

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
                const int id = w * 100 + c;
                ops.append({SyncDownloadOp::Kind::Put, QStringLiteral("category"), QString::number(id),
                            QJsonObject{{"server_id", id}, {"type", c < 8 ? "Expense" : "Income"}, {"title", "Cat"}}});
            }
        }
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

Fixture& fixture() {
    static Fixture f;
    return f;
}

QVariantList monthArgs() { return {QStringLiteral("2024-05-01T00:00:00"), QStringLiteral("2024-05-31T00:00:00"), 7}; }

void BM_MonthOfOneWallet(benchmark::State& state) {
    auto& f = fixture();
    qsizetype rows = 0;
    for (auto _ : state) rows = runTask(f.db->getAll(kMonthQuery, monthArgs())).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MonthOfOneWallet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WatchReemitAfterInsert(benchmark::State& state) {
    auto& f = fixture();
    int emits = 0;
    auto sub = f.db->watch(kMonthQuery, monthArgs()).listen([&](const SqlRows&) { ++emits; });
    waitUntil([&] { return emits >= 1; });
    static int n = 0;  // ids stay unique across repetitions
    for (auto _ : state) {
        const int before = emits;
        const QString id = QStringLiteral("new-%1").arg(n++);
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
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    // The floor: the same query in the sqlite3 shell, without our worker or row decoding.
    QProcess shell;
    const QString sql = QStringLiteral(
        "SELECT * FROM input_view WHERE date(date) >= date('2024-05-01T00:00:00') AND "
        "date(date) <= date('2024-05-31T00:00:00') AND wallet_id IN (7) AND amount != 0 "
        "ORDER BY date DESC, created_at DESC");
    // The shell prints its timer only for commands read from standard input.
    shell.start(QStringLiteral("sqlite3"), {fixture().db->path()});
    const QString counted = QStringLiteral("SELECT count(*) FROM (") + sql + QStringLiteral(");\n");
    shell.write((QStringLiteral(".timer on\n") + counted + counted).toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(60000);
    std::printf("sqlite3 shell, same query:\n%s\n", shell.readAllStandardOutput().constData());
    benchmark::Shutdown();
    return 0;
}
