// How long the backend takes to stop on SIGTERM: from the signal to the end of the
// process, which includes closing the database. Each repetition starts a fresh
// `dovra-backend` process, leaves a few clients' keep-alive connections idle (as every
// client does between requests) and, in the second case, a sync stream open, then
// stops it. DOVRA_BACKEND_BINARY runs another build of the binary.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backend_process.h"
#include "core_application_main.h"

namespace {

// The first client signs up and the rest ask for the health page, so each has completed a request
// before its connection goes idle.
constexpr int kIdleClients = 4;

// A client that holds the sync stream open until the server ends it.
class OpenStream {
public:
    // The strings are captured by value because the thread outlives the constructor's arguments.
    // It also captures `this`, so the object has to stay at one address.
    OpenStream(int port, const std::string& anonKey, const std::string& token) {
        thread_ = std::thread([this, port, anonKey, token] {
            httplib::Client client("127.0.0.1", port);
            // Limits the wait for data, so a silent server ends the request after 30 seconds.
            client.set_read_timeout(30, 0);
            httplib::Request request;
            request.method = "POST";
            request.path = "/sync/stream";
            request.headers = {{"apikey", anonKey}, {"Authorization", "Bearer " + token}};
            request.set_header("Content-Type", "application/json");
            request.body = "{}";
            request.content_receiver = [this](const char* data, size_t size, uint64_t, uint64_t) {
                std::lock_guard lock(mutex_);
                received_.append(data, size);
                // Searches all the text so far, not just the new chunk, because the marker may be
                // split across two chunks.
                if (received_.find("checkpoint_complete") != std::string::npos) changed_.notify_all();
                return true;
            };
            httplib::Response response;
            httplib::Error error{};
            // Blocks for as long as the stream lasts. The result is not looked at: a refused
            // connection and a normal end both lead to `ended_`, which wakes waitOpen at once
            // instead of after its timeout.
            client.send(request, response, error);
            std::lock_guard lock(mutex_);
            ended_ = true;
            changed_.notify_all();
        });
    }
    // Waits until the request has returned, so the thread never touches a destroyed member.
    ~OpenStream() { thread_.join(); }

    // Whether the stream delivered its first checkpoint.
    bool waitOpen() {
        std::unique_lock lock(mutex_);
        // False after ten seconds without a checkpoint, and also when the stream has already
        // ended, even if the checkpoint came first. `ended_` is read again with the lock still
        // held.
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] {
            return ended_ || received_.find("checkpoint_complete") != std::string::npos;
        }) && !ended_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string received_;
    bool ended_ = false;
    std::thread thread_;
};

void stopTime(benchmark::State& state, bool withStream) {
    for (auto _ : state) {
        BackendProcess backend;
        if (!backend.start()) {
            state.SkipWithError("the backend did not start");
            return;
        }
        // Reads the key from the database the running backend uses, so that its requests are
        // accepted.
        const std::string anonKey =
            backend.runOnce({QStringLiteral("--db"), backend.databasePath(), QStringLiteral("--print-anon-key")})
                .toStdString();
        const httplib::Headers headers{{"apikey", anonKey}};
        // Keeps the clients alive past the signal; destroying one would close its connection and
        // leave less for the backend to shut down.
        std::vector<std::unique_ptr<httplib::Client>> idle;
        std::string token;
        for (int i = 0; i < kIdleClients; ++i) {
            auto client = std::make_unique<httplib::Client>("127.0.0.1", backend.port());
            // Without this the client would close its connection after each request and nothing
            // would be idle.
            client->set_keep_alive(true);
            const auto reply = i == 0 ? client->Post("/auth/v1/signup", headers,
                                                     R"({"email":"stop@example.com","password":"stop-password-1"})",
                                                     "application/json")
                                      : client->Get("/auth/v1/health", headers);
            if (!reply || reply->status != 200) {
                state.SkipWithError("a request failed");
                return;
            }
            if (i == 0) {
                const QJsonObject session = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
                token = session.value("access_token").toString().toStdString();
            }
            idle.push_back(std::move(client));
        }
        std::unique_ptr<OpenStream> stream;
        if (withStream) {
            stream = std::make_unique<OpenStream>(backend.port(), anonKey, token);
            // Waits for the first checkpoint so that the signal reaches a backend that is really
            // serving the stream.
            if (!stream->waitOpen()) {
                state.SkipWithError("the sync stream did not open");
                return;
            }
        }
        QElapsedTimer timer;
        timer.start();
        const bool clean = backend.terminate(30000);
        // The manual time is given in seconds: 50,000,000 ns becomes 0.05. It is taken before the
        // check below so that nothing else is counted.
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!clean) state.SkipWithError("the backend did not stop cleanly");
    }
}

// Needs at least one value, since it dereferences the result; here it gets one per repetition.
double maxOf(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

}  // namespace

// One iteration per repetition makes each of the 20 stops a sample of its own, so the maximum is
// the slowest single stop and not an average.
BENCHMARK_CAPTURE(stopTime, idle_connections, false)
    ->UseManualTime()->Iterations(1)->Repetitions(20)->ComputeStatistics("max", maxOf)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stopTime, idle_connections_and_sync_stream, true)
    ->UseManualTime()->Iterations(1)->Repetitions(20)->ComputeStatistics("max", maxOf)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
