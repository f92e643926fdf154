// The local backend under load: a month of one user's transactions read through
// input_view over 100,000 rows in 20 wallets, and 64 clients at once for 10 seconds.
//
// Two histories of the same 100,000 rows. "History" is how rows arrive in use: logged
// day by day over five years (about 55 a day across the wallets), so a month is some
// 1,650 rows. "Dense" crams them into one year (274 a day, 8,220 in the month, a 9 MB
// reply) to show how the reply time grows with the size of the month.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTcpServer>
#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "core/backend_server.h"
#include "core/backend_settings.h"
#include "core/sqlite_connection.h"

namespace {

constexpr int kWallets = 20;
constexpr int kRows = 100000;

struct Fixture {
    int days = 0;
    QTemporaryDir dir;
    int port = 0;
    std::unique_ptr<BackendServer> server;
    std::thread thread;
    std::string token;
    std::string walletList;
    bool ready = false;

    explicit Fixture(int historyDays) : days(historyDays) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        const std::string db = (dir.path() + "/bench.db").toStdString();
        start(db);
        httplib::Client client("127.0.0.1", port);
        const std::string anon = server->anonKey().toStdString();
        const auto signUp = client.Post("/auth/v1/signup", {{"apikey", anon}},
                                        R"({"email":"bench@example.com","password":"bench-password"})", "application/json");
        if (!signUp || signUp->status != 200) return;
        const QJsonObject session = QJsonDocument::fromJson(QByteArray::fromStdString(signUp->body)).object();
        token = session.value("access_token").toString().toStdString();
        const std::string userId = session.value("user").toObject().value("id").toString().toStdString();
        for (int w = 0; w < kWallets; ++w) {
            const auto r = client.Post("/rest/v1/wallet", {{"apikey", anon}, {"Authorization", "Bearer " + token}},
                                       R"({"name":"W","user_id":")" + userId + "\"}", "application/json");
            if (!r || r->status != 201) return;
            walletList += (w ? "," : "") + std::to_string(w + 1);
        }
        {
            // Bulk rows straight into SQLite: the REST path is not what this measures.
            SqliteConnection sql(db);
            WriteTransaction tx(sql);
            SqliteStatement insert(sql.handle(),
                                   "INSERT INTO input(item, amount, date, type, user_id, wallet_id, client_uuid, created_at) "
                                   "VALUES ('Item', ?, ?, 'Expense', ?, ?, lower(hex(randomblob(16))), ?)");
            // The month read is May 2024, the last year of either history.
            const QDate firstDay = QDate(2025, 1, 1).addDays(-days);
            for (int i = 0; i < kRows; ++i) {
                insert.reset();
                // Rows in the order they were logged: day after day, through the day's hours.
                const QString day = firstDay.addDays(static_cast<qint64>(i) * days / kRows).toString(Qt::ISODate);
                const QString time = QStringLiteral("T%1:%2:00.000").arg(8 + i % 12, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
                // In the stored form of a wall-clock date-time, as the REST layer writes it.
                insert.bindAll({static_cast<double>(i % 97), (day + time).toStdString(), userId,
                                std::int64_t(1 + i % kWallets), (day + time + "+00:00").toStdString()});
                insert.step();
            }
            tx.commit();
        }
        // Measured as a server started over the filled file, as after any restart.
        stop();
        start(db);
        ready = true;
    }
    ~Fixture() { stop(); }

    void start(const std::string& db) {
        const std::string portText = std::to_string(port);
        const char* argv[] = {"bench", "--db", db.c_str(), "--port", portText.c_str()};
        server = std::make_unique<BackendServer>(BackendSettings::fromArguments(5, const_cast<char**>(argv)));
        thread = std::thread([this] { server->run(); });
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < 100 && !client.Get("/auth/v1/health"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    void stop() {
        if (!server) return;
        server->stop();
        thread.join();
        server.reset();
    }

    httplib::Headers headers() const {
        return {{"apikey", server->anonKey().toStdString()}, {"Authorization", "Bearer " + token}};
    }
    std::string monthQuery() const {
        return "/rest/v1/input_view?wallet_id=in.(" + walletList +
               ")&date=gte.2024-05-01&date=lte.2024-05-31&order=date.desc";
    }
};

constexpr int kHistoryDays = 5 * 365 + 1;
constexpr int kDenseDays = 366;

// One backend per history, set up on first use.
Fixture& fixture(int days) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& f = fixtures[days];
    if (!f) f = std::make_unique<Fixture>(days);
    return *f;
}

void BM_InputViewOneMonth(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    httplib::Client client("127.0.0.1", f.port);
    client.set_keep_alive(true);
    std::string body;
    for (auto _ : state) {
        const auto r = client.Get(f.monthQuery().c_str(), f.headers());
        if (!r || r->status != 200) {
            state.SkipWithError("request failed");
            return;
        }
        body = std::move(r->body);
    }
    // Parsed once, outside the timing: what a client does with the rows is not the server's time.
    state.counters["rows"] = static_cast<double>(QJsonDocument::fromJson(QByteArray::fromStdString(body)).array().size());
    state.counters["kB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_InputViewOneMonth)
    ->ArgName("history_days")
    ->Arg(kHistoryDays)
    ->Arg(kDenseDays)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 64 clients for 10 seconds, each repeating the month query; counts the errors.
void BM_SixtyFourClients(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    for (auto _ : state) {
        std::atomic<long> done{0}, errors{0};
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::thread> clients;
        for (int c = 0; c < 64; ++c) {
            clients.emplace_back([&] {
                httplib::Client client("127.0.0.1", f.port);
                client.set_keep_alive(true);
                while (std::chrono::steady_clock::now() < until) {
                    const auto r = client.Get(f.monthQuery().c_str(), f.headers());
                    (r && r->status == 200 ? done : errors)++;
                }
            });
        }
        for (auto& t : clients) t.join();
        state.counters["requests"] = static_cast<double>(done);
        state.counters["errors"] = static_cast<double>(errors);
        state.counters["per_second"] = static_cast<double>(done) / 10.0;
    }
}
BENCHMARK(BM_SixtyFourClients)->ArgName("history_days")->Arg(kHistoryDays)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
