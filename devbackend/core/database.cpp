#include "core/database.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "core/caller.h"

namespace {

void currentUserIdFunction(sqlite3_context* context, int, sqlite3_value**) {
    const QByteArray& id = CallerScope::currentUserId();
    if (id.isEmpty()) sqlite3_result_null(context);
    else sqlite3_result_text(context, id.constData(), id.size(), SQLITE_TRANSIENT);
}

}  // namespace

Database::Database(std::string path, size_t readers)
    : path_(std::move(path)), readers_([this] { return open(); }, readers) {}

std::unique_ptr<SqliteConnection> Database::open() const {
    auto connection = std::make_unique<SqliteConnection>(path_);
    SqliteConnection& db = *connection;
    // Row-level rules and views read the caller through current_user_id(). The caller
    // is fixed for a statement's whole run, so SQLite may compute it once per run.
    sqlite3_create_function(db.handle(), "current_user_id", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            currentUserIdFunction, nullptr, nullptr);
    db.exec("PRAGMA case_sensitive_like=ON");
    // Each connection caches up to 8 MB of pages (a month of a busy user's rows and
    // what they join), and sorts stay in memory. Reading through a memory mapping of
    // the file instead measured slower here: every page it hands out is set up anew.
    db.exec("PRAGMA cache_size=-8192; PRAGMA temp_store=MEMORY");
    return connection;
}

void Database::beginSharedSnapshot(const std::vector<SqliteConnection*>& readers, int waitMs) {
    // Writers take SQLite's write lock (BEGIN IMMEDIATE, or a statement's own
    // transaction); taking it here keeps every commit out until all reads have begun.
    SqliteConnection& gate = connection();
    sqlite3_busy_timeout(gate.handle(), waitMs);
    try {
        gate.exec("BEGIN IMMEDIATE");
    } catch (const SqliteError&) {
        sqlite3_busy_timeout(gate.handle(), SqliteConnection::kBusyTimeoutMs);
        throw;
    }
    sqlite3_busy_timeout(gate.handle(), SqliteConnection::kBusyTimeoutMs);
    size_t begun = 0;
    try {
        // A read transaction takes its snapshot at its first read.
        for (; begun < readers.size(); ++begun) readers[begun]->exec("BEGIN; SELECT 1 FROM sqlite_schema LIMIT 1");
    } catch (const SqliteError&) {
        for (size_t i = 0; i <= begun && i < readers.size(); ++i) {
            if (!sqlite3_get_autocommit(readers[i]->handle())) sqlite3_exec(readers[i]->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_exec(gate.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    gate.exec("ROLLBACK");
}

SqliteConnection& Database::connection() {
    struct Slot {
        std::unique_ptr<SqliteConnection> connection;
        std::chrono::steady_clock::time_point lastOptimized;
    };
    // Keyed by database so that a process with several backends (the benchmark) keeps them apart.
    thread_local std::map<const Database*, Slot> connections;
    Slot& slot = connections[this];
    const auto now = std::chrono::steady_clock::now();
    if (!slot.connection) {
        slot.connection = open();
        slot.lastOptimized = now;
    } else if (now - slot.lastOptimized > std::chrono::hours(1) && sqlite3_get_autocommit(slot.connection->handle())) {
        // Connections live as long as the server: refresh the planner statistics of the
        // tables this one has seen grow, as SQLite advises for long-lived connections.
        // Only between transactions, and never at the cost of the request at hand.
        slot.lastOptimized = now;
        try {
            slot.connection->exec("PRAGMA analysis_limit=400; PRAGMA optimize");
        } catch (const SqliteError& e) {
            std::fprintf(stderr, "[backend] planner statistics not refreshed: %s\n", e.what());
        }
    }
    return *slot.connection;
}

void Database::notifyChanged() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
    }
    changed_.notify_all();
}

std::uint64_t Database::waitForChange(std::uint64_t seenGeneration, int timeoutMs) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return generation_ != seenGeneration; });
    return generation_;
}

std::uint64_t Database::generation() {
    std::lock_guard lock(mutex_);
    return generation_;
}
