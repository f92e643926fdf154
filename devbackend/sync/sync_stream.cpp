/*
 * Sends a client the rows it may see as JSON lines, then follows the change log that other writes
 * fill. serve first brings the client up to date inside one read transaction, by snapshot or by
 * catch-up from its checkpoint, then loops over sendChanges and waits when the log is quiet. The
 * read rules are applied to each row at sending time, with extra passes when the caller joins or
 * leaves a wallet. Open streams share a set of log positions, under a mutex, which keeps pruning
 * from removing changes they have yet to read.
 */
#include "sync/sync_stream.h"

#include <QJsonDocument>
#include <chrono>
#include <limits>

#include "core/schema_builder.h"
#include "rest/sql_builder.h"

namespace {

std::string line(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + '\n'; }

// The number travels as text, since many JSON readers hold numbers as doubles, which are inexact
// above 2^53.
std::string completeLine(std::int64_t checkpoint) {
    return line(QJsonObject{{"type", "checkpoint_complete"}, {"checkpoint", QString::number(checkpoint)}});
}

std::int64_t lastSequence(SqliteConnection& db) {
    return std::get<std::int64_t>(db.query("SELECT COALESCE(max(seq), 0) FROM _sync_changes")[0][0]);
}

// The column whose value the client keys a synced row by.
QString clientKey(const RelationInfo& relation) {
    return relation.name == "input" ? QStringLiteral("client_uuid") : relation.primaryKey;
}

std::string deletionLine(const QString& table, const QString& id) {
    return line(QJsonObject{{"type", "data"}, {"table", table}, {"op", "DELETE"}, {"id", id}});
}

// The column that names the wallet a synced row belongs to; empty for rows of no wallet.
QString walletColumn(const RelationInfo& relation) {
    // A wallet row is its own wallet, so its primary key plays the part that wallet_id plays
    // elsewhere.
    if (relation.name == "wallet") return relation.primaryKey;
    return relation.hasColumn("wallet_id") ? QStringLiteral("wallet_id") : QString();
}

// Changes up to and including this number are gone from the log. The row with id 1 has to exist,
// as the result is indexed without a test.
std::int64_t prunedUpTo(SqliteConnection& db) {
    return std::get<std::int64_t>(db.query("SELECT up_to FROM _sync_pruned WHERE id = 1")[0][0]);
}

}  // namespace

// The iterator is the stream's handle on its own entry. A multiset lets several streams stand at
// the same number, and its iterators survive inserts and erases of other entries.
std::multiset<std::int64_t>::iterator SyncStream::track(std::int64_t position) {
    std::lock_guard lock(positionsMutex_);
    return positions_.insert(position);
}

// The handle is replaced through the reference, because the old one is invalid once erased;
// whoever untracks later must read the same variable.
void SyncStream::move(std::multiset<std::int64_t>::iterator& entry, std::int64_t position) {
    std::lock_guard lock(positionsMutex_);
    if (*entry == position) return;
    positions_.erase(entry);
    entry = positions_.insert(position);
}

void SyncStream::untrack(std::multiset<std::int64_t>::iterator entry) {
    std::lock_guard lock(positionsMutex_);
    positions_.erase(entry);
}

void SyncStream::pruneChangeLog() {
    // The largest number stands for "no stream open", so that only the keep limit counts.
    std::int64_t oldestOpen = std::numeric_limits<std::int64_t>::max();
    {
        std::lock_guard lock(positionsMutex_);
        if (!positions_.empty()) oldestOpen = *positions_.begin();
    }
    auto& db = db_.connection();
    // With the last sequence at 250000 and 100000 kept, the limit is 150000; a stream standing at
    // 120000 lowers it to 120000. That stream reads on from 120001, so deleting up to and
    // including its position costs it nothing.
    const std::int64_t upTo = std::min(lastSequence(db) - keepChanges_, oldestOpen);
    // This also ends the call for a short log: 500 changes less 100000 kept is negative.
    if (upTo <= prunedUpTo(db)) return;
    WriteTransaction tx(db);
    db.run("DELETE FROM _sync_changes WHERE seq <= ?", {upTo});
    // max() keeps the mark from going back if another stream pruned further since the test above.
    db.run("UPDATE _sync_pruned SET up_to = max(up_to, ?) WHERE id = 1", {upTo});
    tx.commit();
}

void SyncStream::stop() {
    // The flag is set before the wake-up, so a stream that wakes finds it when it tests its loop
    // condition.
    stopping_ = true;
    db_.notifyChanged();
}

QJsonObject SyncStream::dataLine(const RelationInfo& relation, const QString& op, const QJsonObject& row) {
    QJsonObject data = row;
    const QJsonValue id = row.value(clientKey(relation));
    // The line's own "id" carries the client key, so the row's "id" is dropped from the data and
    // the primary key goes along as server_id, except for profiles.
    if (relation.name != "profile") data.insert("server_id", row.value(relation.primaryKey));
    data.remove("id");
    if (relation.name == "wallet_members" && op == "PUT") {
        // Co-members' names reach a client only this way: their profiles are not synced to it.
        const auto name = db_.connection().query("SELECT name FROM profile WHERE id = ?",
                                                 {row.value("user_id").toString().toStdString()});
        data.insert("user_name", name.empty() || !std::holds_alternative<std::string>(name[0][0])
                                     ? QJsonValue()
                                     : QJsonValue(QString::fromStdString(std::get<std::string>(name[0][0]))));
    }
    // A numeric key becomes text, 42 giving "42", so the id has one type for all tables. A
    // deletion carries the id alone.
    QJsonObject out{{"type", "data"}, {"table", relation.name}, {"op", op},
                    {"id", id.isDouble() ? QString::number(id.toInteger()) : id.toString()}};
    if (op == "PUT") out.insert("data", data);
    return out;
}

bool SyncStream::sendSnapshot(const Writer& write) {
    for (const QString& table : SchemaBuilder::syncedTables()) {
        const RelationInfo* relation = catalog_.relation(table);
        if (!relation) continue;
        const QString& readable = rest_.access().rules(table).read;
        for (const QJsonValue& row : rest_.selectRows(*relation, readable, {}, " ORDER BY rowid")) {
            if (!write(line(dataLine(*relation, "PUT", row.toObject())))) return false;
        }
    }
    return true;
}

// A deleted row is no longer in its table, so its recorded JSON is unpacked into a one-row
// subquery with the table's column names, and the read rule runs on that as it would on the table.
// A column wallet_id becomes json_extract(?1, '$."wallet_id"') AS "wallet_id". Other tables a rule
// looks at are read as they are now, not as they were at the deletion.
bool SyncStream::visibleOldRow(const RelationInfo& relation, const QString& rowJson) {
    QStringList columns;
    for (const ColumnInfo& c : relation.columns)
        columns << QStringLiteral("json_extract(?1, '$.\"%1\"') AS %2").arg(c.name, SqlBuilder::quote(c.name));
    const std::string sql = ("SELECT 1 FROM (SELECT " + columns.join(", ") + ") WHERE " +
                             rest_.access().rules(relation.name).read)
                                .toStdString();
    return !db_.connection().query(sql, {rowJson.toStdString()}).empty();
}

std::map<qint64, std::int64_t> SyncStream::membershipEndsAfter(const Caller& caller, std::int64_t from) {
    std::map<qint64, std::int64_t> ends;
    // Someone who left a wallet twice gets the later number, as max(seq) is taken per wallet.
    const auto rows = db_.connection().query(
        "SELECT json_extract(row_data, '$.wallet_id'), max(seq) FROM _sync_changes "
        "WHERE table_name = 'wallet_members' AND op = 'DELETE' AND seq > ? "
        "AND json_extract(row_data, '$.user_id') = ? GROUP BY 1",
        {from, caller.userId.toStdString()});
    for (const auto& row : rows) {
        if (const auto* wallet = std::get_if<std::int64_t>(&row[0])) ends[*wallet] = std::get<std::int64_t>(row[1]);
    }
    return ends;
}

bool SyncStream::sendWalletRows(qint64 wallet, const Writer& write) {
    for (const QString& table : SchemaBuilder::syncedTables()) {
        const RelationInfo* relation = catalog_.relation(table);
        const QString column = relation ? walletColumn(*relation) : QString();
        if (column.isEmpty()) continue;
        // The brackets keep an OR inside the read rule from reaching past the wallet condition.
        const QString where = SqlBuilder::quote(column) + " = ? AND (" + rest_.access().rules(table).read + ')';
        for (const QJsonValue& row : rest_.selectRows(*relation, where, {wallet}, " ORDER BY rowid")) {
            if (!write(line(dataLine(*relation, "PUT", row.toObject())))) return false;
        }
    }
    return true;
}

bool SyncStream::retractWallet(qint64 wallet, std::int64_t ended, const Writer& write) {
    // First come the rows still stored that the rule now hides; rows the caller can still see by
    // some other right stay on the device.
    for (const QString& table : SchemaBuilder::syncedTables()) {
        const RelationInfo* relation = catalog_.relation(table);
        const QString column = relation ? walletColumn(*relation) : QString();
        if (column.isEmpty()) continue;
        // Only the keys are read: a wallet's rows may be many. A rule that comes out null
        // hides the row as surely as a false one.
        const auto keys = db_.connection().query(
            ("SELECT " + SqlBuilder::quote(clientKey(*relation)) + " FROM " + SqlBuilder::quote(table) + " WHERE " +
             SqlBuilder::quote(column) + " = ? AND coalesce((" + rest_.access().rules(table).read + "), 0) = 0")
                .toStdString(),
            {wallet});
        for (const auto& key : keys) {
            QString id;
            // The key is written as dataLine writes it, so the client finds the same row; a null
            // key names no row and is skipped.
            if (const auto* number = std::get_if<std::int64_t>(&key[0])) id = QString::number(*number);
            else if (const auto* text = std::get_if<std::string>(&key[0])) id = QString::fromStdString(*text);
            if (!id.isEmpty() && !write(deletionLine(table, id))) return false;
        }
    }
    // Rows deleted after the membership ended have left their tables, so the loop above cannot
    // find them and the log supplies them. A wallet's own record holds its number in id, the
    // others in wallet_id.
    const auto deleted = db_.connection().query(
        "SELECT table_name, row_data FROM _sync_changes WHERE seq > ? AND op = 'DELETE' AND "
        "CASE table_name WHEN 'wallet' THEN json_extract(row_data, '$.id') ELSE json_extract(row_data, '$.wallet_id') END = ?",
        {ended, wallet});
    for (const auto& change : deleted) {
        const RelationInfo* relation = catalog_.relation(QString::fromStdString(std::get<std::string>(change[0])));
        const QString old = QString::fromStdString(std::get<std::string>(change[1]));
        if (!relation || visibleOldRow(*relation, old)) continue;  // sent in its turn
        if (!write(line(dataLine(*relation, "DELETE", QJsonDocument::fromJson(old.toUtf8()).object())))) return false;
    }
    return true;
}

// Sends at most 500 changes and gives false only when a write fails. An empty log leaves *last as
// it was, which is how serve learns that nothing is waiting.
bool SyncStream::sendChanges(const Caller& caller, std::int64_t from, std::int64_t* last, const Writer& write) {
    auto& db = db_.connection();
    const auto changes = db.query(
        "SELECT seq, table_name, op, row_key, row_data FROM _sync_changes WHERE seq > ? ORDER BY seq LIMIT 500", {from});
    if (changes.empty()) return true;
    // A deletion made while the caller still belonged to the row's wallet reaches them
    // even when they have left it since.
    const std::map<qint64, std::int64_t> ends = membershipEndsAfter(caller, from);
    for (const auto& change : changes) {
        // The position moves before any skip below, so changes the caller may not see are passed
        // over for good instead of filling the next batch again.
        const std::int64_t seq = std::get<std::int64_t>(change[0]);
        *last = seq;
        const QString table = QString::fromStdString(std::get<std::string>(change[1]));
        const RelationInfo* relation = catalog_.relation(table);
        if (!relation) continue;
        const SqlValue& key = change[3];
        const bool membership = table == "wallet_members";
        const std::string& op = std::get<std::string>(change[2]);
        if (op == "DELETE") {
            const QString old = QString::fromStdString(std::get<std::string>(change[4]));
            const QJsonObject oldRow = QJsonDocument::fromJson(old.toUtf8()).object();
            const QString column = walletColumn(*relation);
            // If the membership ended at 40, a deletion at 35 is sent although the rule now hides
            // the row, and so is the membership's own at 40. One at 45 goes out here only if the
            // old row is still visible.
            const auto end = column.isEmpty() ? ends.end() : ends.find(oldRow.value(column).toInteger());
            if (!(end != ends.end() && end->second >= seq) && !visibleOldRow(*relation, old)) continue;
            if (!write(line(dataLine(*relation, "DELETE", oldRow)))) return false;
            // A membership that ends takes the wallet's rows off the device.
            if (membership && oldRow.value("user_id").toString() == caller.userId &&
                !retractWallet(oldRow.value("wallet_id").toInteger(), seq, write))
                return false;
            continue;
        }
        // The row is read as it stands now, not as it was at the change, so two updates in one
        // batch give the same line twice.
        const QJsonArray rows = rest_.selectRows(
            *relation, SqlBuilder::quote(relation->primaryKey) + " = ? AND (" + rest_.access().rules(table).read + ')',
            {key});
        if (rows.isEmpty()) continue;  // gone again, or not the caller's: a later line says so
        const QJsonObject row = rows.first().toObject();
        if (!write(line(dataLine(*relation, "PUT", row)))) return false;
        // A new membership opens a whole wallet: its rows come now, not only its later changes.
        if (membership && op == "INSERT" && row.value("user_id").toString() == caller.userId &&
            !sendWalletRows(row.value("wallet_id").toInteger(), write))
            return false;
    }
    return true;
}

void SyncStream::serve(const Caller& caller, const QString& checkpoint, const Writer& writeLine, int keepAliveMs) {
    CallerScope scope(caller);
    // The keep-alive counts from the last line this client got: others' writes wake the
    // loop without sending it anything.
    auto lastLine = std::chrono::steady_clock::now();
    // A stopping server ends its streams at the next line, a snapshot halfway included.
    const Writer write = [&](const std::string& bytes) {
        lastLine = std::chrono::steady_clock::now();
        return !stopping_ && writeLine(bytes);
    };
    // Comes before track(0): with this stream's own entry at 0 the limit could not rise above 0
    // and nothing would be pruned.
    pruneChangeLog();
    // Until its snapshot or catch-up is sent, this stream holds the whole log in place.
    auto position = track(0);
    // Holds a reference to the handle, since move replaces it, and gives the entry back on each
    // return or throw. A leftover entry would hold up pruning for good.
    struct Untrack {
        SyncStream* self;
        std::multiset<std::int64_t>::iterator& entry;
        ~Untrack() { self->untrack(entry); }
    } untrackAtEnd{this, position};
    auto& db = db_.connection();
    // Taken before the log is read, so a write that comes in during the snapshot is not mistaken
    // for one already seen when the loop goes to wait.
    std::uint64_t generation = db_.generation();
    std::int64_t last = 0;
    {
        // One read transaction: every write after the snapshot has a higher sequence.
        db.exec("BEGIN");
        bool ok = true;
        try {
            // This read is what fixes the view: a plain BEGIN in SQLite takes no snapshot until
            // the first statement reads.
            last = lastSequence(db);
            bool resumed = false;
            // An empty or non-numeric checkpoint leaves resumed false and leads to the snapshot.
            const std::int64_t from = checkpoint.toLongLong(&resumed);
            // A checkpoint whose later changes were pruned can only start over.
            if (resumed && from >= prunedUpTo(db) && from <= last) {
                std::int64_t sentUpTo = from;
                // Each pass sends one batch, so 1200 waiting changes take three. The break guards
                // against a pass that moves nothing, which would otherwise repeat without end.
                while (ok && sentUpTo < last) {
                    const std::int64_t before = sentUpTo;
                    ok = sendChanges(caller, before, &sentUpTo, write);
                    if (sentUpTo == before) break;
                }
                last = std::max(last, sentUpTo);
            } else {
                // The client's rows may hold deletions this stream can no longer name:
                // it drops what it downloaded and takes the snapshot in their place.
                if (!checkpoint.isEmpty()) ok = write(line(QJsonObject{{"type", "reset"}}));
                ok = ok && sendSnapshot(write);
            }
            ok = ok && write(completeLine(last));
        } catch (...) {
            db.exec("ROLLBACK");
            throw;
        }
        // The transaction ends before ok is looked at, so a client that has gone does not leave it
        // open on the connection.
        db.exec("COMMIT");
        if (!ok) return;
    }
    while (!stopping_) {
        // Only now, with everything up to last sent and closed by its checkpoint line, may pruning
        // pass those changes.
        move(position, last);
        const std::int64_t before = last;
        if (!sendChanges(caller, last, &last, write)) return;
        if (last != before) {
            // Goes out even when every change in the batch was skipped, so the client's checkpoint
            // keeps up with the log.
            if (!write(completeLine(last))) return;
            continue;  // there may be more than one batch waiting
        }
        const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - lastLine);
        if (quiet.count() >= keepAliveMs) {
            if (!write(line(QJsonObject{{"type", "keepalive"}}))) return;
            continue;
        }
        // With a keep-alive of 10000 ms and 3000 ms of quiet, the wait is at most 7000 ms. The
        // test above has already taken the case where nothing would be left.
        generation = db_.waitForChange(generation, keepAliveMs - int(quiet.count()));
    }
}
