/*
 * Runs jobs in posted order against one SQLite connection on a dedicated thread, by queueing them
 * to an object that lives there. SQLite's update hook gathers the names of touched tables while a
 * job runs; once no transaction is open, post hands that list to the change listener. The
 * connection, the list and the listener belong to the worker thread while it runs, so they carry
 * no lock.
 */
#include "platform/sqlite/sqlite_worker.h"

#include <QCoreApplication>

#include <QMetaObject>
#include <sqlite3.h>

namespace {

void collectTable(void* user, int, const char*, const char* table, sqlite3_int64) {
    auto* tables = static_cast<QStringList*>(user);
    const QString name = QString::fromUtf8(table);
    // The hook fires per row, so a job that updates 500 rows of one table still lists that table
    // once.
    if (!tables->contains(name)) tables->append(name);
}

}  // namespace

SqliteWorker::SqliteWorker(const QString& path) {
    thread_.setObjectName(QStringLiteral("sqlite-worker"));
    thread_.start();
    context_ = new QObject;
    context_->moveToThread(&thread_);
    auto promise = std::make_shared<QPromise<void>>();
    opened_ = promise->future();
    promise->start();
    // Queued first, so the open comes before any job; if it throws, opened() carries the error and
    // connection_ stays empty.
    QMetaObject::invokeMethod(context_, [this, path, promise] {
        try {
            connection_ = std::make_unique<SqliteConnection>(path);
            sqlite3_update_hook(connection_->handle(), collectTable, &pendingTables_);
            // A rolled-back transaction changed nothing that listeners should see.
            sqlite3_rollback_hook(connection_->handle(), [](void* user) {
                static_cast<QStringList*>(user)->clear();
            }, &pendingTables_);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    }, Qt::QueuedConnection);
}

SqliteWorker::~SqliteWorker() {
    if (!QCoreApplication::instance()) {
        // At process exit, after the application object is gone, nothing posted to the
        // worker runs any more: stop its thread first, then its objects are ours to free.
        thread_.quit();
        thread_.wait();
        connection_.reset();
        delete context_;
        return;
    }
    // Queued behind the jobs already posted, so those still run before the connection closes.
    QMetaObject::invokeMethod(context_, [this] {
        connection_.reset();
        delete context_;
        context_ = nullptr;
        thread_.quit();
    }, Qt::QueuedConnection);
    thread_.wait();
}

void SqliteWorker::setChangeListener(std::function<void(const QStringList&)> listener) {
    // Blocks until the worker has taken the listener; calling this from the worker thread would
    // deadlock.
    QMetaObject::invokeMethod(context_, [this, listener = std::move(listener)]() mutable {
        changeListener_ = std::move(listener);
    }, Qt::BlockingQueuedConnection);
}

void SqliteWorker::post(std::function<void()> job) {
    QMetaObject::invokeMethod(context_, [this, job = std::move(job)] {
        job();
        // While a transaction stays open the names are kept, and the job that commits it reports
        // them.
        if (connection_ && !connection_->inTransaction() && !pendingTables_.isEmpty()) {
            const QStringList tables = std::move(pendingTables_);
            pendingTables_.clear();
            if (changeListener_) changeListener_(tables);
        }
    }, Qt::QueuedConnection);
}
