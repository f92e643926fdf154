#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"
#include "platform/sqlite/sqlite_worker.h"
#include "platform/sync_client/crud_entry.h"
#include "platform/sync_client/sync_schema.h"

using SqlRows = QList<QJsonObject>;

// One operation of a download from the sync stream.
struct SyncDownloadOp {
    enum class Kind { Put, Delete };
    Kind kind = Kind::Put;
    QString table;
    QString id;
    QJsonObject data;  // Put: the row's columns (id excluded)
};

// The local database of the sync client: the synced tables of a schema, statements
// and queries run on a worker thread, watch queries that re-run after each change of
// the tables they read, and the upload queue that every local write feeds.
class SyncDatabase : public QObject {
    Q_OBJECT
public:
    SyncDatabase(QString path, SyncSchema schema, QObject* parent = nullptr);
    ~SyncDatabase() override;

    // Opens the file and applies the schema; throws SqliteError when that fails.
    QCoro::Task<void> initialize();
    bool isInitialized() const { return initialized_; }
    QString path() const { return path_; }
    const SyncSchema& schema() const { return schema_; }

    // A local write; its changes to synced tables join the upload queue as one transaction.
    QCoro::Task<void> execute(QString sql, QVariantList args = {});
    // Several writes that belong together: one upload transaction, all or nothing.
    QCoro::Task<void> writeTransaction(std::function<void(SqliteConnection&)> work);
    // A write that mirrors what the backend already holds: applied locally, never uploaded.
    QCoro::Task<void> executeWithoutUpload(QString sql, QVariantList args = {});
    QCoro::Task<SqlRows> getAll(QString sql, QVariantList args = {});
    // The same read with its values as SQLite typed them, for readers of many rows; the
    // truth columns' 1 and 0 read as true and false.
    QCoro::Task<TypedRows> getAllTyped(QString sql, QVariantList args = {}, QStringList truthColumns = {});
    QCoro::Task<std::optional<QJsonObject>> getOptional(QString sql, QVariantList args = {});

    // Emits the query's full result now and again after every committed change to the
    // tables it reads (given, or found from the query itself).
    Stream<SqlRows> watch(const QString& sql, const QVariantList& args = {}, QStringList tables = {});
    Stream<TypedRows> watchTyped(const QString& sql, const QVariantList& args = {}, QStringList tables = {},
                                 QStringList truthColumns = {});

    // Upload queue.
    QCoro::Task<std::optional<CrudTransaction>> getNextCrudTransaction();
    QCoro::Task<void> completeTransaction(qint64 transactionId);
    QCoro::Task<int> queuedEntryCount();

    // Downloaded rows, applied without entering the upload queue. A checkpoint's rows
    // are applied only while the upload queue is empty, so rows written locally first
    // are never overwritten by an older server state; returns false when deferred.
    // With replacesAll, every downloaded row goes first and the ops are the whole new set.
    QCoro::Task<bool> applyCheckpoint(QList<SyncDownloadOp> ops, QString checkpoint, bool replacesAll = false);
    QCoro::Task<QString> lastAppliedCheckpoint();

signals:
    // The tables changed by a committed write (local or downloaded).
    void tablesChanged(const QStringList& tables);

private:
    struct Watcher;
    struct CaptureState;
    // Runs a write on the worker: with capture on, its changes form one upload transaction.
    // A plain function returning a future, not a coroutine: g++ 12 mis-destroys
    // temporaries handed to a coroutine call inside a co_await expression.
    QFuture<void> write(std::function<void(SqliteConnection&)> work, bool capture);
    void onTablesChanged(const QStringList& tables);
    std::shared_ptr<Watcher> addWatcher(const QString& sql, const QVariantList& args, const QStringList& tables);
    // The first listener starts the watcher's first run.
    std::function<void()> firstListenRuns(const std::shared_ptr<Watcher>& watcher);
    void rerun(const std::shared_ptr<Watcher>& watcher);

    QString path_;
    SyncSchema schema_;
    std::unique_ptr<SqliteWorker> worker_;
    std::shared_ptr<CaptureState> capture_;  // touched only on the worker thread
    bool initialized_ = false;
    std::vector<std::shared_ptr<Watcher>> watchers_;
};
