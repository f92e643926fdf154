// The local backend under load: a month of one user's transactions read through
// input_view over 100,000 rows in 20 wallets, and 64 clients at once for 10 seconds.
//
// Two histories of the same 100,000 rows. "History" is how rows arrive in use: logged
// day by day over five years (about 55 a day across the wallets), so a month is some
// 1,650 rows. "Dense" crams them into one year (274 a day, 8,200 in the month, a 9 MB
// reply; three months for 25,000) to show how the reply time grows with the rows.
// Each month read is then held against its floor, the same statement in the sqlite3
// shell writing its rows as JSON.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTcpServer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "core/backend_server.h"
#include "core/backend_settings.h"
#include "core/caller.h"
#include "core/database.h"
#include "core/json_rows_writer.h"
#include "core/query_string.h"
#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"
#include "rest/rest_query.h"
#include "rest/rest_service.h"
#include "shell_floor.h"

namespace {

// The timed client: one kept-alive loopback connection that sends a GET and reads the
// whole reply, to its last byte, into one buffer. A general HTTP client reads a 9 MB
// reply in 4 kB pieces with a wait before each, which costs more than the server's
// part; this one reads up to 1 MB at a time, so the figure is the server's time to
// the last byte. It understands what the backend sends: a body with Content-Length,
// or chunked.
class LoopbackGet {
public:
    explicit LoopbackGet(int port) : port_(port), buffer_(1 << 20) {}
    ~LoopbackGet() { disconnect(); }
    LoopbackGet(const LoopbackGet&) = delete;
    LoopbackGet& operator=(const LoopbackGet&) = delete;

    // The status, with the body in `body`; throws when the connection fails or the
    // reply is cut short.
    int get(const std::string& target, const httplib::Headers& headers, std::string& body) {
        if (fd_ < 0) connect();
        std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const auto& [name, value] : headers) request += name + ": " + value + "\r\n";
        request += "\r\n";
        for (size_t sent = 0; sent < request.size();) {
            const ssize_t n = ::send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) fail("send");
            sent += static_cast<size_t>(n);
        }
        const std::string head = line("\r\n\r\n");
        const int status = std::atoi(head.c_str() + head.find(' ') + 1);
        body.clear();
        if (const auto length = headerValue(head, "content-length"); !length.empty()) {
            take(std::stoul(length), body);
        } else if (headerValue(head, "transfer-encoding") == "chunked") {
            while (const size_t size = std::stoul(line("\r\n"), nullptr, 16)) {
                take(size, body);
                line("\r\n");
            }
            line("\r\n");
        }
        // The server closes a kept-alive connection after a few requests, as it says.
        if (headerValue(head, "connection") == "close") disconnect();
        return status;
    }

private:
    void connect() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("connect");
    }
    void disconnect() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        start_ = end_ = 0;
    }

    [[noreturn]] static void fail(const char* what) { throw std::runtime_error(std::string("loopback client: ") + what); }

    static std::string headerValue(const std::string& head, const std::string& name) {
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const size_t at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return {};
        const size_t from = head.find_first_not_of(' ', at + name.size() + 3);
        std::string value = head.substr(from, head.find("\r\n", from) - from);
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        return value;
    }

    bool fill() {
        if (start_ == end_) start_ = end_ = 0;
        if (end_ == buffer_.size()) {
            std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
            end_ -= start_;
            start_ = 0;
        }
        const ssize_t n = ::recv(fd_, buffer_.data() + end_, buffer_.size() - end_, 0);
        if (n <= 0) return false;
        end_ += static_cast<size_t>(n);
        return true;
    }

    // Everything up to and including `end`.
    std::string line(std::string_view end) {
        for (;;) {
            const std::string_view held(buffer_.data() + start_, end_ - start_);
            if (const size_t at = held.find(end); at != std::string_view::npos) {
                std::string text(held.substr(0, at + end.size()));
                start_ += at + end.size();
                return text;
            }
            if (!fill()) fail("reply cut short");
        }
    }

    void take(size_t size, std::string& body) {
        while (size > 0) {
            if (start_ == end_ && !fill()) fail("reply cut short");
            const size_t n = std::min(size, end_ - start_);
            body.append(buffer_.data() + start_, n);
            start_ += n;
            size -= n;
        }
    }

    int port_;
    int fd_ = -1;
    std::vector<char> buffer_;
    size_t start_ = 0;
    size_t end_ = 0;
};

constexpr int kWallets = 20;
constexpr int kRows = 100000;

// A backend serving the fixture's database on a port of its own.
struct Server {
    int port = 0;
    std::unique_ptr<BackendServer> backend;
    std::thread thread;

    // `readWorkers` as --read-workers takes it; empty for the backend's own choice.
    Server(const std::string& db, const std::string& readWorkers = {}) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        const std::string portText = std::to_string(port);
        std::vector<const char*> argv = {"bench", "--db", db.c_str(), "--port", portText.c_str()};
        if (!readWorkers.empty()) argv.insert(argv.end(), {"--read-workers", readWorkers.c_str()});
        backend = std::make_unique<BackendServer>(
            BackendSettings::fromArguments(static_cast<int>(argv.size()), const_cast<char**>(argv.data())));
        thread = std::thread([this] { backend->run(); });
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < 100 && !client.Get("/auth/v1/health"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Server() {
        backend->stop();
        thread.join();
    }
};

struct Fixture {
    int days = 0;
    QTemporaryDir dir;
    std::unique_ptr<Server> server;
    // The same database read by a backend that reads every list on one connection.
    std::unique_ptr<Server> wholeReads;
    int port = 0;
    std::string db;
    std::string token;
    std::string userId;
    std::string walletList;
    bool ready = false;
    qsizetype monthRows = -1;  // what the one-month read returned

    explicit Fixture(int historyDays) : days(historyDays) {
        db = (dir.path() + "/bench.db").toStdString();
        server = std::make_unique<Server>(db);
        port = server->port;
        httplib::Client client("127.0.0.1", port);
        const std::string anon = server->backend->anonKey().toStdString();
        const auto signUp = client.Post("/auth/v1/signup", {{"apikey", anon}},
                                        R"({"email":"bench@example.com","password":"bench-password"})", "application/json");
        if (!signUp || signUp->status != 200) return;
        const QJsonObject session = QJsonDocument::fromJson(QByteArray::fromStdString(signUp->body)).object();
        token = session.value("access_token").toString().toStdString();
        userId = session.value("user").toObject().value("id").toString().toStdString();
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
        // Measured as servers started over the filled file, as after any restart.
        server.reset();
        server = std::make_unique<Server>(db);
        port = server->port;
        wholeReads = std::make_unique<Server>(db, "1");
        ready = true;
    }

    httplib::Headers headers() const {
        return {{"apikey", server->backend->anonKey().toStdString()}, {"Authorization", "Bearer " + token}};
    }
    // The transactions page's read of every wallet over whole months, May 2024 and the
    // months before it. `lastMoment` is the time the last day is read up to, as the
    // statement's parameter, on the first instant of that day by default.
    std::string monthsQuery(int months = 1, const std::string& lastMoment = {}) const {
        const QDate first = QDate(2024, 6, 1).addMonths(-months);
        return "/rest/v1/input_view?wallet_id=in.(" + walletList + ")&date=gte." +
               first.toString(Qt::ISODate).toStdString() + "&date=lte.2024-05-31" + lastMoment + "&order=date.desc";
    }
    std::string monthQuery() const { return monthsQuery(1); }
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

// Time to the last byte of the reply, for one month of either history and for up to
// three months of the dense one: rows_per_s stays level when the time grows with the
// rows. ranged:1 is the backend as it runs, reading long lists in ranges on several
// connections at once; ranged:0 the same database through a backend that reads every
// list on one connection.
void BM_InputViewMonths(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    const bool ranged = state.range(2) == 1;
    LoopbackGet client(ranged ? f.server->port : f.wholeReads->port);
    const std::string target = f.monthsQuery(static_cast<int>(state.range(1)));
    const httplib::Headers headers = f.headers();
    std::string body;
    for (auto _ : state) {
        if (client.get(target, headers, body) != 200) {
            state.SkipWithError("request failed");
            return;
        }
    }
    // Parsed once, outside the timing: what a client does with the rows is not the server's time.
    const auto rows = static_cast<double>(QJsonDocument::fromJson(QByteArray::fromStdString(body)).array().size());
    state.counters["rows"] = rows;
    if (state.range(1) == 1 && ranged) f.monthRows = static_cast<qsizetype>(rows);
    state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["kB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_InputViewMonths)
    ->ArgNames({"history_days", "months", "ranged"})
    ->Args({kHistoryDays, 1, 0})
    ->Args({kHistoryDays, 1, 1})
    ->Args({kDenseDays, 1, 0})
    ->Args({kDenseDays, 1, 1})
    ->Args({kDenseDays, 2, 1})
    ->Args({kDenseDays, 3, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The dense month as the app's client asks for it: it accepts a compressed reply. A
// client on the loopback, as here, gets it uncompressed all the same: compressing took
// longer than the bytes it saved take to cross the loopback. ranged as above; kB is
// what crossed the wire.
void BM_DenseMonthCompressed(benchmark::State& state) {
    Fixture& f = fixture(kDenseDays);
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    LoopbackGet client(state.range(0) == 1 ? f.server->port : f.wholeReads->port);
    httplib::Headers headers = f.headers();
    headers.emplace("Accept-Encoding", "gzip, deflate");
    const std::string target = f.monthQuery();
    std::string body;
    for (auto _ : state) {
        if (client.get(target, headers, body) != 200) {
            state.SkipWithError("request failed");
            return;
        }
    }
    state.counters["kB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_DenseMonthCompressed)
    ->ArgName("ranged")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A dense month read as a list not read before: where it is split is found first, from
// its leading column. Each request reads up to another moment of the last day (with
// the same rows), so that none is split from an earlier read.
void BM_DenseMonthFirstRead(benchmark::State& state) {
    Fixture& f = fixture(kDenseDays);
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    LoopbackGet client(f.server->port);
    const httplib::Headers headers = f.headers();
    std::string body;
    static int moment = 0;
    for (auto _ : state) {
        char lastMoment[32];
        std::snprintf(lastMoment, sizeof lastMoment, "T00:00:%02d.%03d", moment / 1000 % 60, moment % 1000);
        ++moment;
        if (client.get(f.monthsQuery(1, lastMoment), headers, body) != 200) {
            state.SkipWithError("request failed");
            return;
        }
    }
    state.counters["kB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_DenseMonthFirstRead)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Where a dense month's time goes, step by step, on one connection in this thread:
// preparing the statement and stepping through its rows (step:0), and the same with
// each row written as JSON text (step:1). The rest of BM_InputViewMonths is sending.
void BM_DenseMonthSteps(benchmark::State& state) {
    Fixture& f = fixture(kDenseDays);
    if (!f.ready) {
        state.SkipWithError("the backend has no schema to seed");
        return;
    }
    QFile description(QStringLiteral(":/schema/relations.json"));
    description.open(QIODevice::ReadOnly);
    SchemaCatalog catalog;
    catalog.load(description.readAll());
    Database database(f.db);
    RestService rest(database, catalog);
    const RelationInfo& relation = *catalog.relation(QStringLiteral("input_view"));
    const RestQuery query = RestQuery::parse(parseQueryString(f.monthQuery()));
    const RestService::ReadStatement read = rest.readStatement(relation, query);
    std::vector<QString> keys;
    std::vector<const ColumnInfo*> infos;
    for (const ColumnInfo& c : relation.columns) {
        keys.push_back(c.name);
        infos.push_back(&c);
    }
    const CallerScope scope(Caller{QString::fromStdString(f.userId), QStringLiteral("authenticated"), {}, {}});
    const bool writeJson = state.range(0) == 1;
    size_t rows = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        SqliteStatement statement(database.connection().handle(), read.sql);
        statement.bindAll(read.binds);
        JsonRowsWriter writer(keys, infos);
        rows = 0;
        bytes = 0;
        while (statement.step()) {
            ++rows;
            if (!writeJson) continue;
            writer.appendRow(statement.handle());
            // Taken out in pieces, as the reply does.
            if (writer.pendingSize() >= 64 * 1024) bytes += writer.takePending().size();
        }
        writer.close();
        bytes += writer.takePending().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_DenseMonthSteps)
    ->ArgName("step")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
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

// The floor for a month: the statement the server runs for it, with its parameters, in
// the sqlite3 shell under the settings of the server's connections. The caller's id,
// which the server's statements read through current_user_id() once per run, is a
// parameter there.
ShellFloor monthFloor(Fixture& f) {
    QFile description(QStringLiteral(":/schema/relations.json"));
    SchemaCatalog catalog;
    if (!description.open(QIODevice::ReadOnly)) return {0, -1, QStringLiteral("no schema description")};
    catalog.load(description.readAll());
    Database database(f.db);
    RestService rest(database, catalog);
    const std::string target = f.monthQuery();
    const RestService::ReadStatement statement = rest.readStatement(
        *catalog.relation(QStringLiteral("input_view")), RestQuery::parse(parseQueryString(target)));
    std::vector<std::pair<QString, QVariant>> parameters;
    for (size_t i = 0; i < statement.binds.size(); ++i) {
        const SqlValue& v = statement.binds[i];
        QVariant value;
        if (const auto* n = std::get_if<std::int64_t>(&v)) value = static_cast<qlonglong>(*n);
        else if (const auto* d = std::get_if<double>(&v)) value = *d;
        else if (const auto* t = std::get_if<std::string>(&v)) value = QString::fromStdString(*t);
        parameters.emplace_back(QStringLiteral("?%1").arg(i + 1), value);
    }
    parameters.emplace_back(QStringLiteral(":caller_id"), QString::fromStdString(f.userId));
    QString sql = QString::fromStdString(statement.sql);
    sql.replace(QStringLiteral("current_user_id()"), QStringLiteral(":caller_id"));
    return measureShellFloor(QString::fromStdString(f.db), sql, parameters,
                             {QStringLiteral("PRAGMA cache_size=-8192"), QStringLiteral("PRAGMA temp_store=MEMORY"),
                              QStringLiteral("PRAGMA case_sensitive_like=ON")},
                             2, 7);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Against the floor in the same run, for the histories the run set up: the backend
    // as it runs, and reading on one connection.
    for (const auto& [days, name] : {std::pair{kHistoryDays, "Five-year history, one month"},
                                     std::pair{kDenseDays, "Dense one-year history, one month"}}) {
        const std::string run = "BM_InputViewMonths/history_days:" + std::to_string(days) + "/months:1/ranged:";
        const double rangedMs = reporter.medianMs(run + "1/repeats:5/real_time");
        const double wholeMs = reporter.medianMs(run + "0/repeats:5/real_time");
        if (rangedMs < 0 && wholeMs < 0) continue;
        Fixture& f = fixture(days);
        const ShellFloor floor = monthFloor(f);
        printAgainstFloor((std::string(name) + ", in ranges").c_str(), rangedMs, floor, f.monthRows);
        printAgainstFloor((std::string(name) + ", on one connection").c_str(), wholeMs, floor, f.monthRows);
    }
    benchmark::Shutdown();
    return 0;
}
