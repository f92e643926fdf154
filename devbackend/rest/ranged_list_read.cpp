#include "rest/ranged_list_read.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "core/json_rows_writer.h"
#include "core/json_text.h"
#include "core/reader_pool.h"

namespace {

// Pieces of about this size go out while later rows are still read, as in a whole read.
constexpr size_t kPiece = 64 * 1024;
// How long a ranged read waits for a write in progress before it reads whole instead.
constexpr int kSnapshotWaitMs = 200;
// Remembered ranges are forgotten once one holds more than this many times its share.
constexpr size_t kUnevenFactor = 2;

// A statement's plan as EXPLAIN QUERY PLAN gives it: each step's depth and text.
using Plan = std::vector<std::pair<int, std::string>>;

Plan planOf(SqliteConnection& db, const std::string& sql, const std::vector<SqlValue>& binds) {
    // Bound as the statement is: a bound value may change what SQLite plans.
    SqliteStatement explain(db.handle(), "EXPLAIN QUERY PLAN " + sql);
    explain.bindAll(binds);
    Plan plan;
    std::map<std::int64_t, int> depths;
    while (explain.step()) {
        const auto id = std::get<std::int64_t>(explain.column(0));
        const auto parent = std::get<std::int64_t>(explain.column(1));
        const int depth = parent == 0 ? 0 : depths[parent] + 1;
        depths[id] = depth;
        const SqlValue detail = explain.column(3);
        plan.emplace_back(depth, std::holds_alternative<std::string>(detail) ? std::get<std::string>(detail) : "");
    }
    return plan;
}

// The leading column's value of every row, in the list's order.
std::vector<SqlValue> leadingValues(SqliteConnection& db, const ListStatement& list, const LeadingOrder& order) {
    const std::string sql = ("SELECT " + order.column + " FROM " + list.table + " WHERE " + list.condition +
                             " ORDER BY " + order.column + (order.descending ? " DESC" : " ASC") +
                             (order.nullsFirst ? " NULLS FIRST" : " NULLS LAST"))
                                .toStdString();
    SqliteStatement values(db.handle(), sql);
    values.bindAll(list.binds);
    std::vector<SqlValue> out;
    while (values.step()) out.push_back(values.column(0));
    return out;
}

struct Range {
    std::string sql;
    std::vector<SqlValue> binds;
    std::deque<JsonText> pieces;  // written, not yet sent
    size_t rows = 0;
    bool planChecked = false;
    bool samePlan = false;
    bool done = false;
    std::string error;  // why the range failed, once done
};

// One ranged read: its connections, its worker threads and their pieces.
class RangedRead {
public:
    RangedRead(ReaderPool::Lease lease, std::vector<Range> ranges, Plan plan, std::vector<QString> keys,
               std::vector<const ColumnInfo*> columns, Caller caller)
        : lease_(std::move(lease)),
          ranges_(std::move(ranges)),
          plan_(std::move(plan)),
          keys_(std::move(keys)),
          columns_(std::move(columns)),
          caller_(std::move(caller)) {}

    ~RangedRead() {
        cancelled_ = true;
        for (std::thread& t : threads_) t.join();
    }

    void startWorkers() {
        for (size_t k = 0; k < ranges_.size(); ++k) threads_.emplace_back([this, k] { read(k); });
    }

    // Whether every range is planned as the whole list is; waits for their checks.
    bool samePlans() {
        std::unique_lock lock(mutex_);
        for (Range& r : ranges_) {
            changed_.wait(lock, [&] { return r.planChecked; });
            if (!r.samePlan) return false;
        }
        return true;
    }

    // Sends the ranges' pieces in order; false when the client left or a range failed.
    bool send(const HttpReply::PieceWriter& write) {
        bool opened = false;
        for (Range& r : ranges_) {
            for (;;) {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return r.done || !r.pieces.empty(); });
                if (r.pieces.empty()) {
                    if (!r.error.empty()) {
                        std::fprintf(stderr, "[backend] list read failed in a range: %s\n", r.error.c_str());
                        cancelled_ = true;
                        return false;
                    }
                    break;
                }
                JsonText piece = std::move(r.pieces.front());
                r.pieces.pop_front();
                lock.unlock();
                if (piece.empty()) continue;
                // Each row starts with a comma; the list's first one opens it.
                if (!opened) piece[0] = '[';
                opened = true;
                if (!write(std::string_view(piece.data(), piece.size()))) {
                    cancelled_ = true;
                    return false;
                }
            }
        }
        return write(opened ? "]" : "[]");
    }

    // Whether some range held more than `factor` times its share of the rows; only
    // once every range is done.
    bool uneven(size_t factor) {
        std::lock_guard lock(mutex_);
        size_t total = 0, most = 0;
        for (const Range& r : ranges_) {
            total += r.rows;
            most = std::max(most, r.rows);
        }
        return most * ranges_.size() > factor * total + ranges_.size();
    }

private:
    void read(size_t k) {
        Range& r = ranges_[k];
        CallerScope scope(caller_);
        std::string error;
        try {
            const bool same = planOf(lease_[k], r.sql, r.binds) == plan_;
            report([&] {
                r.planChecked = true;
                r.samePlan = same;
            });
            if (same) readRows(r, lease_[k]);
        } catch (const std::exception& e) {
            error = *e.what() ? e.what() : "unknown error";
        }
        lease_.giveBack(k);
        report([&] {
            r.planChecked = true;
            r.error = std::move(error);
            r.done = true;
        });
    }

    void readRows(Range& r, SqliteConnection& db) {
        SqliteStatement statement(db.handle(), r.sql);
        statement.bindAll(r.binds);
        JsonRowsWriter writer(keys_, columns_, kPiece, JsonRowsWriter::Shape::Part);
        size_t rows = 0;
        while (!cancelled_ && statement.step()) {
            writer.appendRow(statement.handle());
            ++rows;
            if (writer.pendingSize() >= kPiece) {
                // Room for a piece and the row that ends it, so that it is written without growing.
                JsonText next;
                next.reserve(kPiece + kPiece / 4);
                JsonText piece = writer.takePiece(std::move(next));
                report([&] { r.pieces.push_back(std::move(piece)); });
            }
        }
        JsonText rest = writer.takePiece({});
        report([&] {
            r.pieces.push_back(std::move(rest));
            r.rows = rows;
        });
    }

    template <typename Change>
    void report(Change change) {
        {
            std::lock_guard lock(mutex_);
            change();
        }
        changed_.notify_all();
    }

    ReaderPool::Lease lease_;
    std::vector<Range> ranges_;
    const Plan plan_;
    const std::vector<QString> keys_;
    const std::vector<const ColumnInfo*> columns_;
    const Caller caller_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_;
};

}  // namespace

std::optional<ListRanges> RangedListRead::rangesFor(const std::string& memoryKey, const ListStatement& list,
                                                    const LeadingOrder& order, size_t columns) {
    if (auto remembered = memory_.find(memoryKey)) return remembered;
    const std::vector<SqlValue> values = leadingValues(db_.connection(), list, order);
    const size_t parts = std::min(settings_.workers, values.size() * columns / settings_.valuesPerRange);
    if (parts < 2) return std::nullopt;
    ListRanges ranges = ListRanges::fromValues(values, parts);
    if (ranges.count() < 2) return std::nullopt;
    memory_.remember(memoryKey, ranges);
    return ranges;
}

std::optional<HttpReply> RangedListRead::read(const ListStatement& list, const LeadingOrder& order,
                                              const std::vector<QString>& keys,
                                              const std::vector<const ColumnInfo*>& columns, const Caller& caller) {
    if (settings_.workers < 2 || keys.empty()) return std::nullopt;
    try {
        const std::string sql = list.sql();
        const std::string memoryKey = ListRangesMemory::keyOf(sql, list.binds, CallerScope::currentUserId());
        const std::optional<ListRanges> split = rangesFor(memoryKey, list, order, keys.size());
        if (!split) return std::nullopt;
        std::vector<Range> ranges(split->count());
        for (size_t k = 0; k < ranges.size(); ++k) std::tie(ranges[k].sql, ranges[k].binds) = split->statement(list, order, k);
        ReaderPool::Lease lease = db_.readers().borrow(ranges.size());
        if (lease.size() < ranges.size()) return std::nullopt;
        std::vector<SqliteConnection*> readers;
        for (size_t i = 0; i < lease.size(); ++i) readers.push_back(&lease[i]);
        Plan plan = planOf(db_.connection(), sql, list.binds);
        db_.beginSharedSnapshot(readers, kSnapshotWaitMs);
        auto read = std::make_shared<RangedRead>(std::move(lease), std::move(ranges), std::move(plan), keys, columns,
                                                 caller);
        read->startWorkers();
        if (!read->samePlans()) {
            memory_.forget(memoryKey);
            return std::nullopt;
        }
        std::fprintf(stderr, "[backend] list of %s read in %zu ranges\n", qPrintable(list.table), split->count());
        return HttpReply::streamedJson(200, [this, read, memoryKey](const HttpReply::PieceWriter& write) {
            if (!read->send(write)) return false;
            if (read->uneven(kUnevenFactor)) memory_.forget(memoryKey);
            return true;
        });
    } catch (const SqliteError&) {
        return std::nullopt;
    }
}
