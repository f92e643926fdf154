#include "functions/bank_sync.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "core/wallet_membership.h"

namespace {

constexpr int kManualSyncSpacingSeconds = 60;
const QString kInstitution = QStringLiteral("Demo Bank");

// The institution's accounts, as the link offers them.
QJsonArray demoAccounts() {
    const auto account = [](const char* number, const char* name) {
        return QJsonObject{{"account_number", number}, {"account_name", name}, {"fi_id", "demo-bank"},
                           {"fi_name", kInstitution}, {"currency", "USD"}};
    };
    return {account("000123456789", "Everyday Account"), account("000987654321", "Savings Account")};
}

// Every month the institution books the same few transactions: day, text, amount, type.
struct BankTransaction {
    int day;
    const char* item;
    double amount;
    const char* type;
};
constexpr BankTransaction kMonthly[] = {
    {1, "Salary", 2500, "Income"},
    {3, "Grocery Store", 62.30, "Expense"},
    {9, "Coffee Shop", 4.50, "Expense"},
    {17, "Electricity Bill", 80, "Expense"},
};

// A refused bank call; the app reads the code from "error".
struct BankFailure {
    int status;
    QJsonObject body;
};

[[noreturn]] void fail(int status, const QString& code, QJsonObject extra = {}) {
    extra.insert("error", code);
    throw BankFailure{status, extra};
}

template <typename Operation>
HttpReply answer(Operation&& operation) {
    try {
        return HttpReply::json(200, operation());
    } catch (const BankFailure& f) {
        return HttpReply::json(f.status, f.body);
    }
}

qint64 integer(const QJsonValue& v) { return static_cast<qint64>(v.toDouble()); }

}  // namespace

BankSync::BankSync(Database& db, QString linkPageBase, QString callbackUrl)
    : db_(db), linkPageBase_(std::move(linkPageBase)), callbackUrl_(std::move(callbackUrl)) {}

HttpReply BankSync::link(const Caller& caller, const QJsonObject& request) {
    return answer([&] {
        const QString action = request.value("action").toString();
        if (action == "create") return create(caller, request);
        if (action == "exchange") return exchange(caller, request);
        if (action == "confirm") return confirm(caller, request);
        if (action == "update") return update(caller, request);
        if (action == "disconnect") return disconnect(caller, request);
        fail(400, "unknown_action");
    });
}

HttpReply BankSync::sync(const Caller& caller, const QJsonObject& request) {
    return answer([&] { return syncConnection(caller, request); });
}

QJsonObject BankSync::create(const Caller& caller, const QJsonObject& request) {
    const qint64 wallet = integer(request.value("wallet_id"));
    SqliteConnection& db = db_.connection();
    const std::string user = caller.userId.toStdString();
    if (!isWalletOfUser(db, wallet, caller.userId)) fail(404, "wallet_not_found");
    if (!db.query("SELECT 1 FROM bank_connection WHERE wallet_id = ? AND status = 'active'", {std::int64_t(wallet)}).empty())
        fail(409, "wallet_already_connected");
    // An earlier link of this wallet that reached the accounts but was never confirmed.
    if (request.value("resume").toBool()) {
        const auto open = db.query(
            "SELECT state, accounts FROM _bank_links WHERE user_id = ? AND wallet_id = ? AND connection_id IS NULL "
            "AND accounts IS NOT NULL ORDER BY created_at DESC LIMIT 1",
            {user, std::int64_t(wallet)});
        if (!open.empty()) {
            return {{"mode", "resume"},
                    {"state", QString::fromStdString(std::get<std::string>(open[0][0]))},
                    {"accounts", QJsonDocument::fromJson(QByteArray::fromStdString(std::get<std::string>(open[0][1]))).array()}};
        }
    }
    const QString state = Crypto::randomToken(24);
    db.run("INSERT INTO _bank_links(state, user_id, wallet_id, public_token, created_at) VALUES (?, ?, ?, ?, ?)",
           {state.toStdString(), user, std::int64_t(wallet), Crypto::randomToken(24).toStdString(),
            ColumnValues::nowTimestampTz().toStdString()});
    return {{"mode", "link"}, {"state", state}, {"link_url", linkPageBase_ + "/test-bank/link?state=" + state}};
}

QString BankSync::linkPageRedirect(const QString& state) {
    const auto found = db_.connection().query("SELECT public_token FROM _bank_links WHERE state = ?", {state.toStdString()});
    if (found.empty()) return {};
    QUrl target(callbackUrl_);
    QUrlQuery query;
    query.addQueryItem("publicToken", QString::fromStdString(std::get<std::string>(found[0][0])));
    query.addQueryItem("state", state);
    target.setQuery(query);
    return target.toString(QUrl::FullyEncoded);
}

QJsonObject BankSync::exchange(const Caller& caller, const QJsonObject& request) {
    const QString state = request.value("state").toString();
    SqliteConnection& db = db_.connection();
    const auto found = db.query("SELECT public_token, connection_id FROM _bank_links WHERE state = ? AND user_id = ?",
                                {state.toStdString(), caller.userId.toStdString()});
    if (found.empty()) fail(400, "invalid_state");
    // The token proves that this link page was finished; compared in constant time.
    if (!Crypto::constantTimeEquals(request.value("public_token").toString().toUtf8(),
                                    QByteArray::fromStdString(std::get<std::string>(found[0][0]))))
        fail(400, "invalid_public_token");
    const QString grant = "grant-" + Crypto::randomToken(12);
    if (const auto* connection = std::get_if<std::int64_t>(&found[0][1])) {
        // A renewed login of an existing connection: nothing to choose.
        db.run("UPDATE bank_connection SET status = 'active', grant_id = ? WHERE id = ?", {grant.toStdString(), *connection});
        db.run("DELETE FROM _bank_links WHERE state = ?", {state.toStdString()});
        db_.notifyChanged();
        return {{"mode", "update"}, {"state", state}, {"grant_id", grant}};
    }
    const QJsonArray accounts = demoAccounts();
    db.run("UPDATE _bank_links SET accounts = ?, grant_id = ? WHERE state = ?",
           {QJsonDocument(accounts).toJson(QJsonDocument::Compact).toStdString(), grant.toStdString(), state.toStdString()});
    return {{"mode", "link"}, {"state", state}, {"grant_id", grant}, {"accounts", accounts}};
}

QJsonObject BankSync::confirm(const Caller& caller, const QJsonObject& request) {
    const QString state = request.value("state").toString();
    const std::string user = caller.userId.toStdString();
    SqliteConnection& db = db_.connection();
    WriteTransaction tx(db);
    const auto found = db.query(
        "SELECT wallet_id, accounts, grant_id FROM _bank_links WHERE state = ? AND user_id = ? AND accounts IS NOT NULL "
        "AND connection_id IS NULL",
        {state.toStdString(), user});
    if (found.empty()) fail(400, "invalid_state");
    const std::int64_t wallet = std::get<std::int64_t>(found[0][0]);
    const QJsonArray offered = QJsonDocument::fromJson(QByteArray::fromStdString(std::get<std::string>(found[0][1]))).array();
    const QString number = request.value("accounts").toArray().first().toObject().value("account_number").toString();
    QJsonObject chosen;
    for (const QJsonValue& a : offered) {
        if (a.toObject().value("account_number").toString() == number) chosen = a.toObject();
    }
    if (chosen.isEmpty()) fail(400, "unknown_account");
    const auto elsewhere = db.query(
        "SELECT w.name FROM bank_connection b JOIN wallet w ON w.id = b.wallet_id "
        "WHERE b.user_id = ? AND b.account_number = ? AND b.wallet_id <> ?",
        {user, number.toStdString(), wallet});
    if (!elsewhere.empty()) {
        const auto* name = std::get_if<std::string>(&elsewhere[0][0]);
        fail(409, "account_linked_elsewhere", {{"linked_wallet_name", name ? QString::fromStdString(*name) : QString()}});
    }
    const QString now = ColumnValues::nowTimestampTz();
    db.run("INSERT INTO bank_connection(account_number, fi_name, grant_id, status, user_id, wallet_id, created_at) "
           "VALUES (?, ?, ?, 'active', ?, ?, ?)",
           {number.toStdString(), kInstitution.toStdString(), found[0][2], user, wallet, now.toStdString()});
    const std::int64_t connection = db.lastInsertRowId();
    db.run("INSERT INTO _bank_backfill(connection_id, history_months) VALUES (?, ?)",
           {connection, std::int64_t(qBound(0, request.value("history_months").toInt(), 24))});
    db.run("DELETE FROM _bank_links WHERE state = ?", {state.toStdString()});
    tx.commit();
    db_.notifyChanged();
    return {{"connections", QJsonArray{QJsonObject{{"id", qint64(connection)}, {"wallet_id", qint64(wallet)}, {"account_number", number},
                                                   {"fi_name", kInstitution}, {"status", "active"}}}}};
}

QJsonObject BankSync::update(const Caller& caller, const QJsonObject& request) {
    const std::int64_t connection = integer(request.value("connection_id"));
    SqliteConnection& db = db_.connection();
    const auto found = db.query("SELECT status, wallet_id FROM bank_connection WHERE id = ? AND user_id = ?",
                                {connection, caller.userId.toStdString()});
    if (found.empty()) fail(404, "connection_not_found");
    const auto* status = std::get_if<std::string>(&found[0][0]);
    if (status && *status == "active") return {{"mode", "already_connected"}};
    const QString state = Crypto::randomToken(24);
    db.run("INSERT INTO _bank_links(state, user_id, wallet_id, connection_id, public_token, created_at) "
           "VALUES (?, ?, ?, ?, ?, ?)",
           {state.toStdString(), caller.userId.toStdString(), found[0][1], connection,
            Crypto::randomToken(24).toStdString(), ColumnValues::nowTimestampTz().toStdString()});
    return {{"mode", "update"}, {"state", state}, {"link_url", linkPageBase_ + "/test-bank/link?state=" + state}};
}

QJsonObject BankSync::disconnect(const Caller& caller, const QJsonObject& request) {
    const std::int64_t connection = integer(request.value("connection_id"));
    SqliteConnection& db = db_.connection();
    WriteTransaction tx(db);
    if (db.query("SELECT 1 FROM bank_connection WHERE id = ? AND user_id = ?", {connection, caller.userId.toStdString()})
            .empty())
        fail(404, "connection_not_found");
    // The imported transactions stay in the wallet; only the link goes.
    for (const char* sql : {"DELETE FROM _bank_imports WHERE connection_id = ?", "DELETE FROM _bank_backfill WHERE connection_id = ?",
                            "DELETE FROM _bank_links WHERE connection_id = ?", "DELETE FROM bank_connection WHERE id = ?"})
        db.run(sql, {connection});
    tx.commit();
    db_.notifyChanged();
    return {{"otp_required", false}};
}

int BankSync::importMonth(qint64 connectionId, qint64 walletId, const QString& userId, const QDate& month,
                          int* duplicates) {
    SqliteConnection& db = db_.connection();
    int imported = 0;
    for (const BankTransaction& t : kMonthly) {
        const QDate day(month.year(), month.month(), t.day);
        if (day > QDate::currentDate()) continue;
        const std::string key = day.toString(Qt::ISODate).toStdString() + ' ' + t.item;
        db.run("INSERT OR IGNORE INTO _bank_imports(connection_id, bank_key) VALUES (?, ?)", {std::int64_t(connectionId), key});
        if (sqlite3_changes(db.handle()) == 0) {
            ++*duplicates;
            continue;
        }
        db.run("INSERT INTO input(item, amount, type, date, user_id, wallet_id, client_uuid, version, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)",
               {std::string(t.item), t.amount, std::string(t.type),
                ColumnValues::canonicalTimestamp(day.toString(Qt::ISODate) + "T12:00:00").toStdString(),
                userId.toStdString(), std::int64_t(walletId), Crypto::newUuid().toStdString(),
                ColumnValues::nowTimestampTz().toStdString()});
        ++imported;
    }
    return imported;
}

QJsonObject BankSync::syncConnection(const Caller& caller, const QJsonObject& request) {
    const std::int64_t connection = integer(request.value("connection_id"));
    SqliteConnection& db = db_.connection();
    WriteTransaction tx(db);
    const auto found = db.query(
        "SELECT b.wallet_id, b.status, f.history_months, f.months_done, f.last_manual_sync FROM bank_connection b "
        "JOIN _bank_backfill f ON f.connection_id = b.id WHERE b.id = ? AND b.user_id = ?",
        {connection, caller.userId.toStdString()});
    if (found.empty()) fail(404, "connection_not_found");
    const auto* status = std::get_if<std::string>(&found[0][1]);
    if (!status || *status != "active") fail(409, "reauth_required");
    const std::int64_t wallet = std::get<std::int64_t>(found[0][0]);
    const std::int64_t history = std::get<std::int64_t>(found[0][2]);
    const std::int64_t done = std::get<std::int64_t>(found[0][3]);
    const QString now = ColumnValues::nowTimestampTz();
    int duplicates = 0;
    QJsonObject reply;

    if (request.value("action").toString() == "extend") {
        db.run("UPDATE _bank_backfill SET history_months = history_months + ? WHERE connection_id = ?",
               {std::int64_t(qBound(0, request.value("months").toInt(), 24)), connection});
        db.run("UPDATE bank_connection SET backfill_completed_at = NULL WHERE id = ?", {connection});
        reply = {{"ok", true}};
    } else if (request.value("manual").toBool()) {
        const qint64 epoch = QDateTime::currentSecsSinceEpoch();
        if (const auto* last = std::get_if<std::int64_t>(&found[0][4]); last && epoch - *last < kManualSyncSpacingSeconds)
            return {{"imported", 0}, {"skipped", "too_soon"}, {"retry_after_seconds", kManualSyncSpacingSeconds - (epoch - *last)}};
        const QDate month(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        const int imported = importMonth(connection, wallet, caller.userId, month, &duplicates);
        db.run("UPDATE _bank_backfill SET last_manual_sync = ? WHERE connection_id = ?", {std::int64_t(epoch), connection});
        db.run("UPDATE bank_connection SET last_sync = ? WHERE id = ?", {now.toStdString(), connection});
        reply = {{"imported", imported}, {"duplicate", duplicates}};
    } else {
        // One chunk of the history: the next older month, newest first.
        if (done >= history) {
            reply = {{"done", true}, {"imported", 0}};
        } else {
            const QDate month = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(-static_cast<int>(done));
            const int imported = importMonth(connection, wallet, caller.userId, month, &duplicates);
            db.run("UPDATE _bank_backfill SET months_done = months_done + 1 WHERE connection_id = ?", {connection});
            const bool finished = done + 1 >= history;
            db.run("UPDATE bank_connection SET backfill_cursor = ?, backfill_completed_at = ?, last_sync = ? WHERE id = ?",
                   {ColumnValues::canonicalTimestampTz(month.toString(Qt::ISODate)).toStdString(),
                    finished ? SqlValue(now.toStdString()) : SqlValue(), now.toStdString(), connection});
            reply = {{"done", finished}, {"imported", imported}};
        }
    }
    tx.commit();
    db_.notifyChanged();
    return reply;
}
