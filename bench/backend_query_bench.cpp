// The local backend under load: a month of one user's transactions read through
// input_view over 100,000 rows in 20 wallets, and 64 clients at once for 10 seconds.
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
#include <thread>

#include "core/backend_server.h"
#include "core/backend_settings.h"
#include "core/sqlite_connection.h"

namespace {

constexpr int kWallets = 20;
constexpr int kRows = 100000;

struct Fixture {
    QTemporaryDir dir;
    int port = 0;
    std::unique_ptr<BackendServer> server;
    std::thread thread;
    std::string token;
    std::string walletList;
    bool ready = false;

    Fixture() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        const std::string db = (dir.path() + "/bench.db").toStdString();
        const std::string portText = std::to_string(port);
        const char* argv[] = {"bench", "--db", db.c_str(), "--port", portText.c_str()};
        server = std::make_unique<BackendServer>(BackendSettings::fromArguments(5, const_cast<char**>(argv)));
        thread = std::thread([this] { server->run(); });
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < 100 && !client.Get("/auth/v1/health"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
        // Bulk rows straight into SQLite: the REST path is not what this measures.
        SqliteConnection sql(db);
        WriteTransaction tx(sql);
        SqliteStatement insert(sql.handle(),
                               "INSERT INTO input(item, amount, date, type, user_id, wallet_id, client_uuid, created_at) "
                               "VALUES ('Item', ?, ?, 'Expense', ?, ?, lower(hex(randomblob(16))), ?)");
        const QDate start(2024, 1, 1);
        for (int i = 0; i < kRows; ++i) {
            insert.reset();
            const QString day = start.addDays(i % 365).toString(Qt::ISODate);
            // In the stored form of a wall-clock date-time, as the REST layer writes it.
            insert.bindAll({static_cast<double>(i % 97), (day + "T12:00:00.000").toStdString(), userId,
                            std::int64_t(1 + i % kWallets),
                            (day + "T12:00:00.000+00:00").toStdString()});
            insert.step();
        }
        tx.commit();
        ready = true;
    }
    ~Fixture() {
        server->stop();
        thread.join();
    }

    httplib::Headers headers() const {
        return {{"apikey", server->anonKey().toStdString()}, {"Authorization", "Bearer " + token}};
    }
    std::string monthQuery() const {
        return "/rest/v1/input_view?wallet_id=in.(" + walletList +
               ")&date=gte.2024-05-01&date=lte.2024-05-31&order=date.desc";
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_InputViewOneMonth(benchmark::State& state) {
    Fixture& f = fixture();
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
BENCHMARK(BM_InputViewOneMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 64 clients for 10 seconds, each repeating the month query; counts the errors.
void BM_SixtyFourClients(benchmark::State& state) {
    Fixture& f = fixture();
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
BENCHMARK(BM_SixtyFourClients)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
