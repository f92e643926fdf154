/*
 * Runs the local database: reads and writes become jobs on a SqliteWorker, local writes are queued
 * in ps_crud for upload, and downloaded checkpoints are applied with that recording switched off.
 * The SQL functions ps_capture and ps_tx expose the CaptureState that the running job has set. The
 * worker reports changed tables back to this object's thread, where onTablesChanged reruns the
 * watched queries that read them. initialize has to complete before the other operations are used,
 * and code that resumes after a wait checks that the database still exists.
 */
#include "platform/sync_client/sync_database.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <qcoro/qcorofuture.h>
#include <sqlite3.h>

#include "kivo/util/async.h"
#include "kivo/util/log.h"

// What the change triggers ask of the running job: record changes or not, and under
// which upload transaction.
struct SyncDatabase::CaptureState {
    // True between jobs: each job that switches it off sets it back, also when it throws.
    bool capture = true;
    qint64 transactionId = 0;
    qint64 nextTransactionId = 1;
};

struct SyncDatabase::Watcher {
    QString sql;
    QVariantList args;
    QSet<QString> tables;
    bool typed = false;  // its results go to typedController, else to controller
    QStringList truthColumns;
    StreamController<SqlRows> controller{{.broadcast = true, .replayLatest = true}};
    StreamController<TypedRows> typedController{{.broadcast = true, .replayLatest = true}};
    // Tells a watcher nobody has listened to yet, which must be kept, from one whose listeners
    // have all left, which can go.
    bool everListened = false;
    bool running = false;

    bool hasListener() const { return typed ? typedController.hasListener() : controller.hasListener(); }
    // A table changed during the current run, so its result may already be stale.
    bool dirty = false;
};

namespace {

template <typename State>
State& stateOf(sqlite3_context* ctx) {
    // The pointer is the one given when the function was registered. It stays valid because the
    // destructor joins the worker before capture_ is released.
    return *static_cast<State*>(sqlite3_user_data(ctx));
}

SqliteError closedWhileOpening() {
    return SqliteError(SQLITE_MISUSE, QStringLiteral("the local database was closed while it opened"));
}

QJsonObject parseObject(const QJsonValue& text) {
    // Text that is null or not a JSON object gives an empty object.
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

// The columns of a change: all but id for a put, only those that differ for a patch.
QJsonObject opDataOf(const QString& op, const QJsonObject& data, const QJsonObject& old) {
    QJsonObject out;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() == QLatin1String("id")) continue;
        // With old {name: "A", note: "x"} and data {name: "B", note: "x"} the result is {name:
        // "B"}. A key missing from old reads as undefined, which differs even from null, so it is
        // kept.
        if (op == QLatin1String("PATCH") && old.value(it.key()) == it.value()) continue;
        out.insert(it.key(), it.value());
    }
    return out;
}

CrudEntry::Op opOf(const QString& op) {
    if (op == QLatin1String("PUT")) return CrudEntry::Op::Put;
    if (op == QLatin1String("PATCH")) return CrudEntry::Op::Patch;
    // Any other text counts as a delete, mirroring the fallback in crudOpName.
    return CrudEntry::Op::Delete;
}

const char* sqlTypeName(SyncColumnType type) {
    switch (type) {
    case SyncColumnType::Integer: return "INTEGER";
    case SyncColumnType::Real: return "REAL";
    case SyncColumnType::Text: break;
    }
    return "TEXT";
}

QVariant toBindable(const QJsonValue& v) {
    // SQLite has no boolean type; 1 and 0 are what markTruthColumns turns back into truth values.
    if (v.isBool()) return v.toBool() ? 1 : 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // JSON numbers arrive as doubles, so 3.0 is bound as the integer 3 while 2.5 stays real.
        // Below 9e15 a double still holds each whole number exactly.
        if (d == double(qint64(d)) && std::abs(d) < 9e15) return qint64(d);
        return d;
    }
    if (v.isString()) return v.toString();
    if (v.isObject() || v.isArray())
        return QString::fromUtf8(QJsonDocument::fromVariant(v.toVariant()).toJson(QJsonDocument::Compact));
    // Null and undefined both bind as NULL, so a column absent from a download is stored as NULL.
    return QVariant();
}

}  // namespace

SyncDatabase::SyncDatabase(QString path, SyncSchema schema, QObject* parent)
    : QObject(parent), path_(std::move(path)), schema_(std::move(schema)),
      capture_(std::make_shared<CaptureState>()) {}

SyncDatabase::~SyncDatabase() {
    worker_.reset();  // joins the worker before the capture state goes away
}

QCoro::Task<void> SyncDatabase::initialize() {
    // Calling again after a successful start does nothing.
    if (initialized_) co_return;
    if (!worker_) worker_ = std::make_unique<SqliteWorker>(path_);
    // The database may be destroyed while this waits (its owner closing it, or going):
    // the wait then ends with an error and touches nothing of it.
    QPointer<SyncDatabase> self(this);
    co_await worker_->opened();
    // Checked through self before any member is touched, since this may be gone after the wait.
    if (!self) throw closedWhileOpening();
    // The job runs on the worker thread, so it gets its own copy of the schema.
    const SyncSchema schema = schema_;
    CaptureState* state = capture_.get();
    auto openJob = [schema, state](SqliteConnection& db) {
        // SQL functions belong to a connection and are not stored in the file, so they are
        // registered on each open, ahead of the statements that may rely on them.
        sqlite3_create_function_v2(
            db.handle(), "ps_capture", 0, SQLITE_UTF8, state,
            [](sqlite3_context* ctx, int, sqlite3_value**) {
                sqlite3_result_int(ctx, stateOf<CaptureState>(ctx).capture ? 1 : 0);
            },
            nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(
            db.handle(), "ps_tx", 0, SQLITE_UTF8, state,
            [](sqlite3_context* ctx, int, sqlite3_value**) {
                sqlite3_result_int64(ctx, stateOf<CaptureState>(ctx).transactionId);
            },
            nullptr, nullptr, nullptr);
        // SQLite cannot switch to WAL inside a transaction, so this comes before the one below.
        db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        db.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        db.transaction([&] {
            for (const QString& statement : schema.createStatements()) db.execute(statement);
            // Columns added to a table since the file was made.
            for (const SyncTable& table : schema.tables) {
                QSet<QString> present;
                for (const auto& row : db.query(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table.name))))
                    present.insert(row.value(QStringLiteral("name")).toString());
                for (const SyncColumn& c : table.columns) {
                    // If the file has id and name and the schema lists name and note, only note is
                    // added.
                    if (present.contains(c.name)) continue;
                    db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                   .arg(quoteIdentifier(table.name), quoteIdentifier(c.name),
                                        QLatin1String(sqlTypeName(c.type))));
                }
            }
        });
        // Numbering continues after what is still queued: transactions 4 and 7 give 8, an empty
        // queue gives 1. A reused id would merge a new write into an old queued transaction.
        const auto next = db.query(QStringLiteral("SELECT COALESCE(MAX(tx_id), 0) + 1 AS next FROM ps_crud"));
        state->nextTransactionId = next.value(0).value(QStringLiteral("next")).toInteger(1);
    };
    co_await worker_->run(std::move(openJob));
    if (!self) throw closedWhileOpening();
    // The listener is called on the worker thread, so it only queues a call to this object's
    // thread, where watchers_ is used.
    worker_->setChangeListener([self](const QStringList& tables) {
        QMetaObject::invokeMethod(
            self.data(), [self, tables] {
                if (self) self->onTablesChanged(tables);
            },
            Qt::QueuedConnection);
    });
    // Set last, so a failed start is not taken for a finished one.
    initialized_ = true;
}

// The common path for local writes: it sets the capture state, runs the work in one transaction
// and returns the worker's future. Without a worker it throws at once instead of returning a
// failed future.
QFuture<void> SyncDatabase::write(std::function<void(SqliteConnection&)> work, bool capture) {
    if (!worker_) throw SqliteError(SQLITE_MISUSE, QStringLiteral("the local database is not open"));
    CaptureState* state = capture_.get();
    return worker_->run([work = std::move(work), state, capture](SqliteConnection& db) {
        // Jobs run one at a time on the worker, so these settings apply to this job's statements
        // and no other's.
        state->capture = capture;
        // One id per job is what groups changes for upload: two inserts in one writeTransaction
        // share an id, two execute calls get two. A job that records nothing still uses one up, so
        // gaps are normal.
        state->transactionId = state->nextTransactionId++;
        try {
            db.transaction([&] { work(db); });
        } catch (...) {
            // Without this reset a failed write with capture off would leave recording off for
            // later jobs that do not set it themselves.
            state->capture = true;
            throw;
        }
        state->capture = true;
    });
}

QCoro::Task<void> SyncDatabase::execute(QString sql, QVariantList args) {
    // The job runs later on another thread, so it holds copies of the statement and its arguments.
    std::function<void(SqliteConnection&)> job = [sql, args](SqliteConnection& db) { db.execute(sql, args); };
    co_await write(std::move(job), true);
}

QCoro::Task<void> SyncDatabase::writeTransaction(std::function<void(SqliteConnection&)> work) {
    co_await write(std::move(work), true);
}

QCoro::Task<void> SyncDatabase::executeWithoutUpload(QString sql, QVariantList args) {
    std::function<void(SqliteConnection&)> job = [sql, args](SqliteConnection& db) { db.execute(sql, args); };
    co_await write(std::move(job), false);
}

QCoro::Task<SqlRows> SyncDatabase::getAll(QString sql, QVariantList args) {
    if (!worker_) throw SqliteError(SQLITE_MISUSE, QStringLiteral("the local database is not open"));
    auto job = [sql, args](SqliteConnection& db) { return db.query(sql, args); };
    co_return co_await worker_->run(std::move(job));
}

QCoro::Task<TypedRows> SyncDatabase::getAllTyped(QString sql, QVariantList args, QStringList truthColumns) {
    if (!worker_) throw SqliteError(SQLITE_MISUSE, QStringLiteral("the local database is not open"));
    auto job = [sql, args, truthColumns](SqliteConnection& db) {
        TypedRows rows = db.queryTyped(sql, args);
        // Done on the worker before the rows are handed out, so no JSON view exists yet that could
        // keep the numbers.
        rows.markTruthColumns(truthColumns);
        return rows;
    };
    co_return co_await worker_->run(std::move(job));
}

QCoro::Task<std::optional<QJsonObject>> SyncDatabase::getOptional(QString sql, QVariantList args) {
    const SqlRows rows = co_await getAll(std::move(sql), std::move(args));
    // Further rows are ignored; the query itself is not limited to one.
    if (rows.isEmpty()) co_return std::nullopt;
    co_return rows.first();
}

Stream<SqlRows> SyncDatabase::watch(const QString& sql, const QVariantList& args, QStringList tables) {
    std::shared_ptr<Watcher> watcher = addWatcher(sql, args, tables);
    // Nothing is queried until somebody listens; the first listener starts the first run.
    watcher->controller.setOnListen(firstListenRuns(watcher));
    return watcher->controller.stream();
}

Stream<TypedRows> SyncDatabase::watchTyped(const QString& sql, const QVariantList& args, QStringList tables,
                                           QStringList truthColumns) {
    std::shared_ptr<Watcher> watcher = addWatcher(sql, args, tables);
    // Set before the stream is handed out, because hasListener and rerun use it to choose the
    // controller.
    watcher->typed = true;
    watcher->truthColumns = std::move(truthColumns);
    watcher->typedController.setOnListen(firstListenRuns(watcher));
    return watcher->typedController.stream();
}

std::shared_ptr<SyncDatabase::Watcher> SyncDatabase::addWatcher(const QString& sql, const QVariantList& args,
                                                                const QStringList& tables) {
    auto watcher = std::make_shared<Watcher>();
    watcher->sql = sql;
    watcher->args = args;
    // An empty set is allowed: the first run then asks SQLite which tables the query reads.
    for (const QString& t : tables) watcher->tables.insert(t);
    watchers_.push_back(watcher);
    return watcher;
}

std::function<void()> SyncDatabase::firstListenRuns(const std::shared_ptr<Watcher>& watcher) {
    // The callback is stored in the watcher's own controller, so a strong pointer here would form
    // a cycle and keep the watcher alive for good.
    std::weak_ptr<Watcher> weak = watcher;
    QPointer<SyncDatabase> self(this);
    return [self, weak] {
        auto w = weak.lock();
        // Later listeners start no run of their own; changes drive the query from then on.
        if (!self || !w || w->everListened) return;
        w->everListened = true;
        self->rerun(w);
    };
}

void SyncDatabase::rerun(const std::shared_ptr<Watcher>& watcher) {
    // Runs of one watcher do not overlap, and a burst collapses: five changes during a run cause
    // one more run, not five.
    if (watcher->running) {
        watcher->dirty = true;  // one more run once the current one ends
        return;
    }
    watcher->running = true;
    // The coroutine takes its data as parameters, which are copied into its frame; captures would
    // die with the lambda object at the first suspension.
    auto run = [](QPointer<SyncDatabase> self, std::shared_ptr<Watcher> w) -> QCoro::Task<void> {
        try {
            if (w->tables.isEmpty()) {
                auto findTables = [sql = w->sql](SqliteConnection& db) { return db.tablesReadBy(sql); };
                const QStringList found = co_await self->worker_->run(std::move(findTables));
                // Kept in the watcher, so later runs skip the lookup.
                for (const QString& t : found) w->tables.insert(t);
            }
            // Closed meanwhile: its watchers have no more results to give.
            if (!self) co_return;
            if (w->typed) {
                const TypedRows rows = co_await self->getAllTyped(w->sql, w->args, w->truthColumns);
                w->typedController.add(rows);
            } else {
                const SqlRows rows = co_await self->getAll(w->sql, w->args);
                w->controller.add(rows);
            }
        } catch (const std::exception& e) {
            // Listeners receive the error, but the watcher stays registered, so the next change to
            // its tables tries again.
            if (w->typed) w->typedController.addError(std::current_exception());
            else w->controller.addError(std::current_exception());
            logLine(QStringLiteral("[sync]"), QStringLiteral("watch query failed: ") + QString::fromUtf8(e.what()));
        }
        w->running = false;
        // dirty is cleared before the rerun, so a change that arrives during the new run is noted
        // afresh.
        if (w->dirty && self) {
            w->dirty = false;
            self->rerun(w);
        }
    };
    startTask(run(QPointer<SyncDatabase>(this), watcher), QStringLiteral("[sync]"));
}

void SyncDatabase::onTablesChanged(const QStringList& tables) {
    // Emitted before the watchers are looked at; SyncClient uses it to notice new entries in
    // ps_crud.
    emit tablesChanged(tables);
    std::vector<std::shared_ptr<Watcher>> alive;
    for (auto& w : watchers_) {
        if (w->everListened && !w->hasListener()) continue;  // nobody left
        alive.push_back(w);
        // A watcher without a first listener is kept but not run, since its first listen will
        // query anyway.
        if (!w->everListened) continue;
        for (const QString& t : tables) {
            if (w->tables.contains(t)) {
                rerun(w);
                // One match is enough; a change to several of its tables should not ask for
                // several runs.
                break;
            }
        }
    }
    watchers_ = std::move(alive);
}

QCoro::Task<std::optional<CrudTransaction>> SyncDatabase::getNextCrudTransaction() {
    // Ids grow with each write, so the lowest is the oldest. With transactions 4 and 7 queued this
    // returns the entries of 4 in the order they were recorded.
    const SqlRows rows = co_await getAll(QStringLiteral(
        "SELECT seq, tx_id, op, table_name, row_id, data, old_data FROM ps_crud "
        "WHERE tx_id = (SELECT MIN(tx_id) FROM ps_crud) ORDER BY seq"));
    if (rows.isEmpty()) co_return std::nullopt;
    CrudTransaction tx;
    tx.transactionId = rows.first().value(QStringLiteral("tx_id")).toInteger();
    for (const QJsonObject& row : rows) {
        CrudEntry e;
        e.clientId = row.value(QStringLiteral("seq")).toInteger();
        e.transactionId = tx.transactionId;
        const QString op = row.value(QStringLiteral("op")).toString();
        e.op = opOf(op);
        e.table = row.value(QStringLiteral("table_name")).toString();
        e.id = row.value(QStringLiteral("row_id")).toString();
        // Deletes keep empty opData, as the row id says everything needed.
        if (e.op != CrudEntry::Op::Delete)
            e.opData = opDataOf(op, parseObject(row.value(QStringLiteral("data"))),
                                parseObject(row.value(QStringLiteral("old_data"))));
        tx.crud.append(e);
    }
    co_return tx;
}

QCoro::Task<void> SyncDatabase::completeTransaction(qint64 transactionId) {
    std::function<void(SqliteConnection&)> job = [transactionId](SqliteConnection& db) {
        db.execute(QStringLiteral("DELETE FROM ps_crud WHERE tx_id = ?"), {transactionId});
    };
    // Clearing uploaded entries is not itself a change to upload, so capture is off. The change to
    // ps_crud still reaches tablesChanged.
    co_await write(std::move(job), false);
}

QCoro::Task<int> SyncDatabase::queuedEntryCount() {
    const SqlRows rows = co_await getAll(QStringLiteral("SELECT COUNT(*) AS n FROM ps_crud"));
    co_return int(rows.value(0).value(QStringLiteral("n")).toInteger());
}

// Returns false, with nothing changed, when local changes are still queued; the caller keeps the
// checkpoint and tries again later.
QCoro::Task<bool> SyncDatabase::applyCheckpoint(QList<SyncDownloadOp> ops, QString checkpoint, bool replacesAll) {
    if (!worker_) throw SqliteError(SQLITE_MISUSE, QStringLiteral("the local database is not open"));
    const SyncSchema schema = schema_;
    CaptureState* state = capture_.get();
    auto job = [ops = std::move(ops), checkpoint, replacesAll, schema, state](SqliteConnection& db) {
        bool applied = false;
        // Downloaded rows must not be recorded as local changes, or they would be sent back to the
        // server.
        state->capture = false;
        try {
            db.transaction([&] {
                const auto queued = db.query(QStringLiteral("SELECT COUNT(*) AS n FROM ps_crud"));
                // Applying now could overwrite local edits that have not gone up yet. The check
                // shares the job and the transaction with the writes below, so no local write can
                // come between them.
                if (queued.value(0).value(QStringLiteral("n")).toInteger() > 0) return;
                // The queue is empty here, so every local row is also on the server and
                // comes back in the snapshot.
                if (replacesAll) {
                    // Empties each table of the schema, including those the checkpoint has no rows
                    // for.
                    for (const SyncTable& table : schema.tables)
                        db.execute(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(table.name)));
                }
                for (const SyncDownloadOp& op : ops) {
                    const SyncTable* table = schema.table(op.table);
                    if (!table) continue;  // a table this client does not keep
                    if (op.kind == SyncDownloadOp::Kind::Delete) {
                        db.execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoteIdentifier(table->name)),
                                   {op.id});
                        continue;
                    }
                    // Builds one statement for the whole row: columns name and note give three
                    // columns with the marks ?,?,?. The three lists must stay in step, since
                    // values are bound by position.
                    QStringList columns{QStringLiteral("id")};
                    QStringList marks{QStringLiteral("?")};
                    QVariantList values{op.id};
                    for (const SyncColumn& c : table->columns) {
                        columns << quoteIdentifier(c.name);
                        marks << QStringLiteral("?");
                        values << toBindable(op.data.value(c.name));
                    }
                    // Replaces an existing row completely, so applying the same operation twice
                    // leaves the same row.
                    db.execute(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                   .arg(quoteIdentifier(table->name), columns.join(QLatin1Char(',')),
                                        marks.join(QLatin1Char(','))),
                               values);
                }
                // Stored in the same transaction as the rows, so the saved checkpoint cannot get
                // ahead of the data it stands for.
                db.execute(QStringLiteral("INSERT OR REPLACE INTO ps_kv (key, value) VALUES ('checkpoint', ?)"),
                           {checkpoint});
                applied = true;
            });
        } catch (...) {
            // Recording has to be back on before the error leaves the job, as in write.
            state->capture = true;
            throw;
        }
        state->capture = true;
        return applied;
    };
    co_return co_await worker_->run(std::move(job));
}

QCoro::Task<QString> SyncDatabase::lastAppliedCheckpoint() {
    const SqlRows rows = co_await getAll(QStringLiteral("SELECT value FROM ps_kv WHERE key = 'checkpoint'"));
    // An empty string means no checkpoint was stored, and openStream then leaves it out of its
    // request.
    co_return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("value")).toString();
}
