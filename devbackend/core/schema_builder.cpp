/*
 * Turns the catalogue's description into SQLite DDL and brings an existing database up to it.
 * Within one transaction, apply() makes the tables and fills in their missing columns, then adds
 * the indexes and triggers that rely on those columns, and last the views that read them. After
 * the commit the view columns SQLite reports go back into the catalogue. Tables and indexes are
 * made only if absent, while triggers and views are dropped and made again, so they follow the
 * current description at each run.
 */
#include "core/schema_builder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <set>

#include "core/feature_votes.h"
#include "core/loan_completion.h"

namespace {

// Quotes an identifier for SQL, doubling inner quotes: a"b becomes "a""b". Names can't be bound as
// parameters in DDL, so they pass through here.
QString q(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Builds a random UUID in the version 4 form: a fixed 4 opens the third group, and one of 8, 9, a
// or b opens the fourth, each followed by three random hex digits. The outer parentheses are
// required by SQLite for a default that is an expression, and createTable() also recognises such
// defaults by them.
const char* kUuidSql =
    "(lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || "
    "substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || "
    "substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6))))";

// Booleans are stored as integers 0 and 1, arrays as JSON text. Types that match nothing, such as
// uuid, and dates and timestamps become TEXT.
QString sqliteType(const ColumnInfo& c) {
    if (c.isJson()) return QStringLiteral("TEXT");
    if (c.isInteger() || c.isBool()) return QStringLiteral("INTEGER");
    if (c.isReal()) return QStringLiteral("REAL");
    return QStringLiteral("TEXT");
}

// The SQLite default for a described default, or empty when there is none we can keep.
QString defaultSql(const ColumnInfo& c) {
    const QString d = c.defaultValue.trimmed();
    // An identity default has no SQL here because columnSql() expresses it as AUTOINCREMENT.
    if (d.isEmpty() || d == "identity") return {};
    // The text form follows the column type: a date has no time, a plain timestamp has no offset,
    // and the rest, timestamptz among them, end in +00:00 because SQLite's 'now' is UTC.
    if (d == "now()") {
        if (c.isDate()) return QStringLiteral("(date('now'))");
        if (c.type == "time" || c.type == "timetz") return QStringLiteral("(time('now'))");
        if (c.isTimestamp()) return QStringLiteral("(strftime('%Y-%m-%dT%H:%M:%f', 'now'))");
        return QStringLiteral("(strftime('%Y-%m-%dT%H:%M:%f', 'now') || '+00:00')");
    }
    if (d == "gen_random_uuid()") return QString::fromLatin1(kUuidSql);
    QString literal = d;
    // Drops a trailing PostgreSQL cast, so 'none'::text becomes 'none' with its quotes kept.
    literal.remove(QRegularExpression(QStringLiteral("::[a-z_ \\[\\]]+$")));
    if (c.isBool()) {
        const QString v = literal.remove(QLatin1Char('\'')).toLower();
        if (v == "true") return QStringLiteral("1");
        if (v == "false") return QStringLiteral("0");
        return {};
    }
    // PostgreSQL writes an empty array as '{}', the same text as an empty JSON object. The column
    // type decides: _text gets '[]', jsonb gets '{}'.
    if (c.isJson() && (literal == "'{}'" || literal.startsWith("ARRAY[]"))) {
        return c.type.startsWith(QLatin1Char('_')) ? QStringLiteral("'[]'") : QStringLiteral("'{}'");
    }
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    static const QRegularExpression quoted(QStringLiteral("^'([^']|'')*'$"));
    // Only a whole number or decimal, or one fully quoted string, is copied into the DDL. Any
    // other expression is logged and left out, as SQLite might not understand it.
    if (number.match(literal).hasMatch() || quoted.match(literal).hasMatch()) return literal;
    std::fprintf(stderr, "[schema] default of %s kept out: %s\n", qPrintable(c.name), qPrintable(d));
    return {};
}

// Resolves a reference such as "wallet.id" by splitting it at the last dot. The two output strings
// may already be filled when the result is null, so callers must look at the result first.
const RelationInfo* primaryOrUniqueTarget(const SchemaCatalog& catalog, const QString& reference, QString* table,
                                          QString* column) {
    const int dot = reference.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return nullptr;
    *table = reference.left(dot);
    *column = reference.mid(dot + 1);
    const RelationInfo* target = catalog.relation(*table);
    if (!target || target->isView) return nullptr;
    const ColumnInfo* c = target->column(*column);
    // SQLite refuses every write on a key that is neither primary nor unique.
    if (!c || (target->primaryKey != *column && !c->unique)) return nullptr;
    return target;
}

QString columnSql(const RelationInfo& r, const ColumnInfo& c) {
    QString sql = q(c.name) + ' ' + sqliteType(c);
    if (c.name == r.primaryKey) {
        // SQLite allows AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY, which
        // sqliteType() supplies for integer types. Returning here keeps a DEFAULT clause from
        // being added.
        if (c.defaultValue == "identity" && c.isInteger()) return sql + " PRIMARY KEY AUTOINCREMENT";
        sql += " PRIMARY KEY";
        // Text keys without a described default still get one: clients insert without an id.
        if (c.defaultValue.isEmpty() && !c.isInteger()) sql += QStringLiteral(" DEFAULT ") + kUuidSql;
    } else {
        if (!c.nullable) sql += " NOT NULL";
        if (c.unique) sql += " UNIQUE";
    }
    // An empty description gives no default here, so a key that was just given the UUID expression
    // does not end up with two DEFAULT clauses.
    const QString def = defaultSql(c);
    if (!def.isEmpty()) sql += " DEFAULT " + def;
    return sql;
}

// On a new database the CREATE statement does all the work and the loop over missing columns finds
// nothing. On an older one the CREATE does nothing and that loop adds what the description has
// gained.
void createTable(SqliteConnection& db, const SchemaCatalog& catalog, const RelationInfo& r) {
    QStringList parts;
    for (const ColumnInfo& c : r.columns) parts << columnSql(r, c);
    for (const ColumnInfo& c : r.columns) {
        QString table, column;
        // A reference that can't be resolved to a key leaves an ordinary column without a
        // constraint.
        if (c.references.isEmpty() || !primaryOrUniqueTarget(catalog, c.references, &table, &column)) continue;
        parts << QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3(%4)")
                     .arg(q(SchemaBuilder::foreignKeyName(r.name, c.name)), q(c.name), q(table), q(column));
    }
    // SQLite accepts a foreign key to a table that does not exist yet, so tables may be made in
    // the order of the description.
    db.exec(("CREATE TABLE IF NOT EXISTS " + q(r.name) + " (" + parts.join(", ") + ')').toStdString());
    // Columns added to the description after the database was made.
    std::set<std::string> existing;
    for (const auto& row : db.query("SELECT name FROM pragma_table_info(?)", {r.name.toStdString()}))
        existing.insert(std::get<std::string>(row[0]));
    for (const ColumnInfo& c : r.columns) {
        if (existing.count(c.name.toStdString())) continue;
        // columnSql() can't be used here: SQLite refuses to add a PRIMARY KEY or UNIQUE column,
        // and a NOT NULL one unless it has a default that is not null.
        QString sql = q(c.name) + ' ' + sqliteType(c);
        const QString def = defaultSql(c);
        // SQLite cannot add a column whose default is an expression; such columns start empty.
        if (!def.isEmpty() && !def.startsWith(QLatin1Char('('))) sql += " DEFAULT " + def;
        db.exec(("ALTER TABLE " + q(r.name) + " ADD COLUMN " + sql).toStdString());
        // SQLite cannot add a UNIQUE column either: an index holds the rule instead
        // (the old rows start empty, and empty values never clash).
        if (c.unique)
            db.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2(%3)")
                        .arg(q("uq_" + r.name + '_' + c.name), q(r.name), q(c.name))
                        .toStdString());
    }
}

// Columns unique together: an index holds the rule, made after the table's columns are
// all there (also on a database made before the rule was described).
void createUniqueKeys(SqliteConnection& db, const RelationInfo& r) {
    // The index name joins the columns in their described order: wallet_id and user_id on a table
    // t give uq_t_wallet_id_user_id. Creating it fails if rows already stored break the rule.
    for (const QStringList& key : r.uniqueTogether) {
        QStringList quoted;
        for (const QString& c : key) quoted << q(c);
        db.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2(%3)")
                    .arg(q("uq_" + r.name + '_' + key.join('_')), q(r.name), quoted.join(", "))
                    .toStdString());
    }
}

// Indexes the columns that rows are commonly looked up by, plus every column described with a
// reference, so that joins and foreign key checks need not scan the table.
void createIndexes(SqliteConnection& db, const SchemaCatalog& catalog) {
    static const QStringList indexed{"user_id", "wallet_id", "category_id", "budget_id", "challenge_id",
                                     "savings_id", "debt_id", "loan_id", "member_user_id"};
    for (const RelationInfo& r : catalog.relations()) {
        if (r.isView) continue;
        for (const ColumnInfo& c : r.columns) {
            // SQLite already has an index, or the rowid itself, behind a primary key or unique
            // column.
            if (c.name == r.primaryKey || c.unique) continue;
            if (!indexed.contains(c.name) && c.references.isEmpty()) continue;
            db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                        .arg(q("idx_" + r.name + '_' + c.name), q(r.name), q(c.name))
                        .toStdString());
        }
    }
    // With the wallet first and the date second, one wallet's period is a single range of the
    // index.
    if (const RelationInfo* input = catalog.relation("input"); input && input->hasColumn("date"))
        db.exec("CREATE INDEX IF NOT EXISTS idx_input_wallet_date ON input(wallet_id, date)");
    // A period across several wallets, newest first, read in date order without a sort.
    if (const RelationInfo* input = catalog.relation("input"); input && input->hasColumn("date") && input->hasColumn("wallet_id"))
        db.exec("CREATE INDEX IF NOT EXISTS idx_input_date_wallet ON input(date, wallet_id)");
    // The recurring job reads only the definitions whose next occurrence has come.
    if (const RelationInfo* r = catalog.relation("recurring_transactions"); r && r->hasColumn("next_occurrence"))
        db.exec("CREATE INDEX IF NOT EXISTS idx_recurring_transactions_next_occurrence "
                "ON recurring_transactions(next_occurrence)");
}

// Each statement leaves existing tables and rows alone, so this can run at every start.
// _sync_pruned is held to one row by its CHECK, and INSERT OR IGNORE keeps the value already
// there. AUTOINCREMENT on _sync_changes means a seq is not given out again after its row is
// deleted, so a position in the log keeps its meaning.
void createBookkeeping(SqliteConnection& db) {
    db.exec(R"(
CREATE TABLE IF NOT EXISTS _auth_users (
  id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
  user_metadata TEXT NOT NULL DEFAULT '{}', app_metadata TEXT NOT NULL DEFAULT '{}',
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, last_sign_in_at TEXT);
CREATE TABLE IF NOT EXISTS _auth_identities (
  provider TEXT NOT NULL, subject TEXT NOT NULL, user_id TEXT NOT NULL, email TEXT,
  PRIMARY KEY (provider, subject));
CREATE TABLE IF NOT EXISTS _auth_sessions (
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_at TEXT NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS _auth_refresh_tokens (
  token_hash TEXT PRIMARY KEY, session_id TEXT NOT NULL, user_id TEXT NOT NULL,
  used INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS _auth_one_time_tokens (
  token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, kind TEXT NOT NULL, expires_at INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS _storage_objects (
  bucket TEXT NOT NULL, path TEXT NOT NULL, owner TEXT, content_type TEXT NOT NULL, size INTEGER NOT NULL,
  created_at TEXT NOT NULL, PRIMARY KEY (bucket, path));
CREATE TABLE IF NOT EXISTS _push_tokens (
  token TEXT PRIMARY KEY, user_id TEXT NOT NULL, platform TEXT, language TEXT, notifications_enabled INTEGER,
  app_version TEXT, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS _voice_clips (sha256 TEXT PRIMARY KEY, text TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS _receipts (sha256 TEXT PRIMARY KEY, receipt TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS _capture_aliases (wallet_id INTEGER PRIMARY KEY, alias TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS _bank_links (
  state TEXT PRIMARY KEY, user_id TEXT NOT NULL, wallet_id INTEGER, connection_id INTEGER, public_token TEXT NOT NULL,
  accounts TEXT, grant_id TEXT, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS _bank_backfill (
  connection_id INTEGER PRIMARY KEY, history_months INTEGER NOT NULL DEFAULT 0, months_done INTEGER NOT NULL DEFAULT 0,
  last_manual_sync INTEGER);
CREATE TABLE IF NOT EXISTS _bank_imports (connection_id INTEGER NOT NULL, bank_key TEXT NOT NULL,
  PRIMARY KEY (connection_id, bank_key));
CREATE TABLE IF NOT EXISTS _bank_manual_syncs (connection_id INTEGER NOT NULL, day TEXT NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY (connection_id, day));
CREATE TABLE IF NOT EXISTS _bank_removals (state TEXT PRIMARY KEY, connection_id INTEGER NOT NULL, remove_at INTEGER);
CREATE TABLE IF NOT EXISTS _invite_presentations (invite_id TEXT NOT NULL, user_id TEXT NOT NULL,
  PRIMARY KEY (invite_id, user_id));
CREATE TABLE IF NOT EXISTS _sync_pruned (id INTEGER PRIMARY KEY CHECK (id = 1), up_to INTEGER NOT NULL);
INSERT OR IGNORE INTO _sync_pruned(id, up_to) VALUES (1, 0);
CREATE TABLE IF NOT EXISTS _sync_changes (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, table_name TEXT NOT NULL, op TEXT NOT NULL,
  row_key TEXT NOT NULL, row_data TEXT);
-- Where memberships ended: the sync stream looks them up for every batch it sends.
CREATE INDEX IF NOT EXISTS _sync_changes_membership_ends ON _sync_changes(seq)
  WHERE table_name = 'wallet_members' AND op = 'DELETE';
)");
}

// Logs each write to a synced table from inside the database, whichever code makes it. Inserts and
// updates record only the key, since the row can still be read; a delete records the old row as
// JSON because nothing else is left of it.
void createChangeTriggers(SqliteConnection& db, const SchemaCatalog& catalog) {
    for (const QString& name : SchemaBuilder::syncedTables()) {
        const RelationInfo* r = catalog.relation(name);
        // Without a primary key there is nothing to put in row_key.
        if (!r || r->primaryKey.isEmpty()) continue;
        QStringList pairs;
        // Names and values alternate as json_object() expects them: 'id', OLD."id", 'name',
        // OLD."name".
        for (const ColumnInfo& c : r->columns) pairs << "'" + c.name + "', OLD." + q(c.name);
        const QString key = q(r->primaryKey);
        const QString tn = '\'' + name + '\'';
        QString sql;
        // Both go out as PUT; an insert is told apart so that a new membership is seen.
        for (const QString& event : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")}) {
            sql += QStringLiteral("DROP TRIGGER IF EXISTS %1; CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN "
                                  "INSERT INTO _sync_changes(table_name, op, row_key) VALUES (%4, '%6', NEW.%5); END;")
                       .arg(q("_sync_" + name + '_' + event.toLower()), event, q(name), tn, key,
                            event == QLatin1String("INSERT") ? QStringLiteral("INSERT") : QStringLiteral("PUT"));
        }
        sql += QStringLiteral("DROP TRIGGER IF EXISTS %1; CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN "
                              "INSERT INTO _sync_changes(table_name, op, row_key, row_data) "
                              "VALUES (%3, 'DELETE', OLD.%4, json_object(%5)); END;")
                   .arg(q("_sync_" + name + "_delete"), q(name), tn, key, pairs.join(", "));
        db.exec(sql.toStdString());
    }
}

// Makes each view from the .sql resource that bears its name, retrying those that depend on a view
// not made yet.
void createViews(SqliteConnection& db) {
    QDir dir(QStringLiteral(":/schema/views"));
    std::vector<std::pair<QString, QString>> pending;
    std::map<QString, std::string> errors;
    for (const QString& file : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        f.open(QIODevice::ReadOnly);
        const QString name = file.chopped(4);
        // All the old views go before the first new one is made, so that none can be checked
        // against another's former definition.
        db.exec(("DROP VIEW IF EXISTS " + q(name)).toStdString());
        pending.emplace_back(name, QString::fromUtf8(f.readAll()));
    }
    // Views may read other views: create them in rounds until nothing more succeeds.
    while (!pending.empty()) {
        std::vector<std::pair<QString, QString>> failed;
        // If a reads b, the first round fails on a and makes b, and the second makes a. Each round
        // that goes on has fewer views left, so the loop ends.
        for (auto& [name, sql] : pending) {
            try {
                db.exec(sql.toStdString());
                // SQLite does not check the tables and columns a view names when creating it.
                // Selecting no rows makes it resolve them now, so a mismatch shows here and not at
                // the first request.
                db.query(("SELECT * FROM " + q(name) + " LIMIT 0").toStdString());
            } catch (const SqliteError& e) {
                // The CREATE may have succeeded and only the check failed, so the broken view has
                // to be removed before the next round.
                db.exec(("DROP VIEW IF EXISTS " + q(name)).toStdString());
                errors[name] = e.what();
                failed.emplace_back(name, sql);
            }
        }
        // A view whose SQL does not fit the described tables is left out (and logged)
        // rather than keeping the whole backend from starting.
        if (failed.size() == pending.size()) {
            for (const auto& [name, sql] : failed)
                std::fprintf(stderr, "[schema] view %s left out: %s\n", qPrintable(name), errors[name].c_str());
            break;
        }
        pending = std::move(failed);
    }
}

// Replaces each view's described columns with the ones SQLite reports, in SQLite's order. Only the
// column list inside an entry changes, so the reference to the relations stays valid during the
// loop.
void completeViewColumns(SqliteConnection& db, SchemaCatalog& catalog) {
    const std::vector<RelationInfo>& relations = catalog.relations();
    for (size_t i = 0; i < relations.size(); ++i) {
        const QString name = relations[i].name;
        RelationInfo* r = catalog.mutableRelation(name);
        if (!r->isView) continue;
        std::vector<ColumnInfo> actual;
        for (const auto& row : db.query("SELECT name FROM pragma_table_info(?)", {name.toStdString()})) {
            const QString column = QString::fromStdString(std::get<std::string>(row[0]));
            ColumnInfo info;
            // SQLite gives no dependable type for a computed view column, so the type comes from
            // the view's own description, then from the first table with a column of that name,
            // then falls back to text.
            if (const ColumnInfo* described = r->column(column)) info = *described;
            else if (const ColumnInfo* other = catalog.anyTableColumn(column)) info = *other;
            else info.type = QStringLiteral("text");
            info.name = column;
            actual.push_back(info);
        }
        // A view that was left out reports no columns, and its entry stays in the catalogue with
        // an empty list.
        if (actual.empty()) std::fprintf(stderr, "[schema] view %s has no SQL; it is not served\n", qPrintable(name));
        r->columns = actual;
    }
}

}  // namespace

const QStringList& SchemaBuilder::syncedTables() {
    static const QStringList tables{"input", "wallet", "wallet_members", "category", "subcategory", "profile"};
    return tables;
}

QString SchemaBuilder::foreignKeyName(const QString& table, const QString& column) {
    return table + '_' + column + "_fkey";
}

bool SchemaBuilder::foreignKeyTarget(const SchemaCatalog& catalog, const ColumnInfo& column, QString* table,
                                     QString* targetColumn) {
    return !column.references.isEmpty() &&
           primaryOrUniqueTarget(catalog, column.references, table, targetColumn) != nullptr;
}

// The order matters: indexes and triggers need the tables with their added columns, and the views
// are checked against those tables as they are made. View columns are read after the commit, once
// the final set of views is settled.
void SchemaBuilder::apply(SqliteConnection& db, SchemaCatalog& catalog) {
    WriteTransaction tx(db);
    createBookkeeping(db);
    for (const RelationInfo& r : catalog.relations()) {
        if (!r.isView) {
            createTable(db, catalog, r);
            createUniqueKeys(db, r);
        }
    }
    createIndexes(db, catalog);
    createChangeTriggers(db, catalog);
    createLoanCompletionTriggers(db, catalog);
    createFeatureVoteTriggers(db, catalog);
    createViews(db);
    tx.commit();
    completeViewColumns(db, catalog);
    // Planner statistics for the rows already stored, so that a period across wallets is
    // read through the date index rather than gathered wallet by wallet and sorted.
    // Sampled, so that a large file still starts at once.
    db.exec("PRAGMA analysis_limit=2000; ANALYZE");
}
