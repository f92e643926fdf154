#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/sqlite/sqlite_connection.h"

// Owns one SQLite connection on a thread of its own and runs jobs on it in order, so
// database work never blocks the main event loop. Each job's result (or exception)
// comes back as a QFuture that a coroutine can co_await.
class SqliteWorker {
public:
    // Opens the database on the worker thread; open errors come back through opened().
    explicit SqliteWorker(const QString& path);
    ~SqliteWorker();
    SqliteWorker(const SqliteWorker&) = delete;
    SqliteWorker& operator=(const SqliteWorker&) = delete;

    QFuture<void> opened() const { return opened_; }

    template <typename F>
    auto run(F&& job) -> QFuture<std::invoke_result_t<F, SqliteConnection&>> {
        using R = std::invoke_result_t<F, SqliteConnection&>;
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([this, promise, job = std::forward<F>(job)]() mutable {
            try {
                if (!connection_) throw SqliteError(14, QStringLiteral("the database is not open"));
                if constexpr (std::is_void_v<R>) {
                    job(*connection_);
                } else {
                    promise->addResult(job(*connection_));
                }
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // Runs a job and waits for it on the calling thread (start-up and tests only).
    template <typename F>
    auto runBlocking(F&& job) {
        auto future = run(std::forward<F>(job));
        future.waitForFinished();
        if constexpr (std::is_void_v<std::invoke_result_t<F, SqliteConnection&>>) {
            return;
        } else {
            return future.result();
        }
    }

    // Called on the worker thread after each job that changed rows outside an open
    // transaction, with the tables it touched.
    void setChangeListener(std::function<void(const QStringList& tables)> listener);

private:
    void post(std::function<void()> job);

    QThread thread_;
    QObject* context_ = nullptr;  // lives on thread_, receives the queued jobs
    std::unique_ptr<SqliteConnection> connection_;
    QFuture<void> opened_;
    std::function<void(const QStringList&)> changeListener_;
    QStringList pendingTables_;
};
