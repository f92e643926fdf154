#include "functions/bank_sync.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "core/wallet_membership.h"
#include "functions/transaction_parser.h"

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

QString htmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// The grant_id of a link in progress: "pending:<state>" until exchanged.
std::string pendingGrant(const QString& state) { return ("pending:" + state).toStdString(); }
std::string exchangedGrant(const QString& state) { return ("exchanged:" + state).toStdString(); }

// The wallet's categories of one type with their subcategories, as the parser files into.
std::vector<TransactionParser::Category> walletCategories(SqliteConnection& db, std::int64_t wallet, const std::string& type) {
    std::vector<TransactionParser::Category> out;
    for (const auto& row : db.query("SELECT id, title FROM category WHERE wallet_id = ? AND type = ? ORDER BY id", {wallet, type})) {
        TransactionParser::Category c;
        c.id = std::get<std::int64_t>(row[0]);
        if (const auto* title = std::get_if<std::string>(&row[1])) c.title = QString::fromStdString(*title);
        c.type = QString::fromStdString(type);
        for (const auto& sub : db.query("SELECT id, title FROM subcategory WHERE category_id = ? ORDER BY id", {c.id})) {
            const auto* title = std::get_if<std::string>(&sub[1]);
            c.subcategories.push_back({title ? QString::fromStdString(*title) : QString(), std::get<std::int64_t>(sub[0])});
        }
        out.push_back(std::move(c));
    }
    return out;
}

// The user's learned rules, the text of a JSON list; null when they have none.
QJsonValue userRules(SqliteConnection& db, const std::string& user) {
    const auto found = db.query("SELECT rules FROM categorisation_rule WHERE user_id = ? AND rules IS NOT NULL "
                                "ORDER BY id DESC LIMIT 1", {user});
    if (found.empty()) return QJsonValue::Null;
    return QString::fromStdString(std::get<std::string>(found[0][0]));
}

SqlValue idOrNull(qint64 id) { return id > 0 ? SqlValue(std::int64_t(id)) : SqlValue(); }

}  // namespace

BankSync::BankSync(Database& db, QString linkPageBase, BackendSettings::Bank settings)
    : db_(db), linkPageBase_(std::move(linkPageBase)), settings_(std::move(settings)) {
    // Confirmed removals take a few seconds at the bank, as they do at a real one.
    removals_ = std::thread([this] {
        std::unique_lock lock(removalsMutex_);
        while (!stopping_) {
            removalsWake_.wait_for(lock, std::chrono::milliseconds(200));
            if (stopping_) break;
            lock.unlock();
            try {
                removeConfirmedConnections();
            } catch (const std::exception&) {
                // A busy database: the next round tries again.
            }
            lock.lock();
        }
    });
}

BankSync::~BankSync() {
    {
        std::lock_guard lock(removalsMutex_);
        stopping_ = true;
    }
    removalsWake_.notify_all();
    removals_.join();
}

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
    // A new link replaces this wallet's earlier unfinished ones.
    WriteTransaction tx(db);
    db.run("DELETE FROM _bank_links WHERE user_id = ? AND wallet_id = ? AND connection_id IS NULL", {user, std::int64_t(wallet)});
    db.run("DELETE FROM bank_connection WHERE user_id = ? AND wallet_id = ? AND status = 'pending'", {user, std::int64_t(wallet)});
    const QString state = Crypto::randomToken(24);
    const std::string now = ColumnValues::nowTimestampTz().toStdString();
    db.run("INSERT INTO _bank_links(state, user_id, wallet_id, public_token, created_at) VALUES (?, ?, ?, ?, ?)",
           {state.toStdString(), user, std::int64_t(wallet), Crypto::randomToken(24).toStdString(), now});
    db.run("INSERT INTO bank_connection(grant_id, status, user_id, wallet_id, created_at) VALUES (?, 'pending', ?, ?, ?)",
           {pendingGrant(state), user, std::int64_t(wallet), now});
    tx.commit();
    db_.notifyChanged();
    return {{"mode", "link"}, {"state", state}, {"link_url", linkPageBase_ + "/test-bank/link?state=" + state}};
}

std::optional<QString> BankSync::linkPage(const QString& state) {
    const auto found = db_.connection().query("SELECT connection_id FROM _bank_links WHERE state = ?", {state.toStdString()});
    if (found.empty()) return std::nullopt;
    QString accounts;
    for (const QJsonValue& a : demoAccounts()) {
        const QString number = a.toObject().value("account_number").toString();
        accounts += "<li>" + htmlEscaped(a.toObject().value("account_name").toString()) + " &middot;&middot;&middot;&middot;" +
                    htmlEscaped(number.right(4)) + "</li>";
    }
    const QString continueUrl = "/test-bank/link/continue?state=" + QString::fromLatin1(QUrl::toPercentEncoding(state));
    return QStringLiteral(
               "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
               "content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
               "body{font-family:sans-serif;margin:24px;color:#1b1f24;background:#f4f6fa}"
               ".card{background:#fff;border-radius:12px;padding:20px;box-shadow:0 1px 4px #0002}"
               "h1{font-size:22px;margin:0 0 8px}ul{padding-left:20px}"
               "a.continue{display:block;text-align:center;background:#1f5eff;color:#fff;padding:12px;"
               "border-radius:8px;text-decoration:none;font-weight:bold;margin-top:16px}</style></head>"
               "<body><div class=\"card\"><h1 id=\"bank\">%1</h1><p>%2</p><ul id=\"accounts\">%3</ul>"
               "<a class=\"continue\" id=\"continue\" href=\"%4\">Continue</a></div></body></html>")
        .arg(htmlEscaped(kInstitution),
             found[0][0].index() == 0 ? QStringLiteral("Share these accounts with the app:")
                                      : QStringLiteral("Sign in again to keep these accounts connected:"),
             accounts, htmlEscaped(continueUrl));
}

QString BankSync::linkPageRedirect(const QString& state) {
    const auto found = db_.connection().query("SELECT public_token FROM _bank_links WHERE state = ?", {state.toStdString()});
    if (found.empty()) return {};
    QUrl target(settings_.callbackUrl);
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
    db.run("UPDATE bank_connection SET grant_id = ? WHERE grant_id = ?", {exchangedGrant(state), pendingGrant(state)});
    db_.notifyChanged();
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
        "WHERE b.user_id = ? AND b.account_number = ? AND b.wallet_id <> ? AND b.status <> 'pending'",
        {user, number.toStdString(), wallet});
    if (!elsewhere.empty()) {
        const auto* name = std::get_if<std::string>(&elsewhere[0][0]);
        fail(409, "account_linked_elsewhere", {{"linked_wallet_name", name ? QString::fromStdString(*name) : QString()}});
    }
    // The link's row becomes the active connection.
    const auto row = db.query("SELECT id FROM bank_connection WHERE grant_id = ?", {exchangedGrant(state)});
    if (row.empty()) fail(400, "invalid_state");
    const std::int64_t connection = std::get<std::int64_t>(row[0][0]);
    db.run("UPDATE bank_connection SET account_number = ?, fi_name = ?, grant_id = ?, status = 'active' WHERE id = ?",
           {number.toStdString(), kInstitution.toStdString(), found[0][2], connection});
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
    if (settings_.disconnectNeedsOtp) {
        // The bank confirms the removal on its own page first.
        const QString state = Crypto::randomToken(24);
        db.run("INSERT INTO _bank_removals(state, connection_id) VALUES (?, ?)", {state.toStdString(), connection});
        tx.commit();
        return {{"otp_required", true}, {"state", state},
                {"link_url", linkPageBase_ + "/test-bank/remove?state=" + state}};
    }
    removeConnection(connection);
    tx.commit();
    db_.notifyChanged();
    return {{"otp_required", false}};
}

void BankSync::removeConnection(std::int64_t connection) {
    // The imported transactions stay in the wallet; only the link goes.
    for (const char* sql : {"DELETE FROM _bank_imports WHERE connection_id = ?", "DELETE FROM _bank_backfill WHERE connection_id = ?",
                            "DELETE FROM _bank_links WHERE connection_id = ?", "DELETE FROM _bank_removals WHERE connection_id = ?",
                            "DELETE FROM _bank_manual_syncs WHERE connection_id = ?", "DELETE FROM bank_connection WHERE id = ?"})
        db_.connection().run(sql, {connection});
}

QString BankSync::removalRedirect(const QString& state) {
    SqliteConnection& db = db_.connection();
    const qint64 due = QDateTime::currentMSecsSinceEpoch() + settings_.removalDelayMs;
    db.run("UPDATE _bank_removals SET remove_at = ? WHERE state = ? AND remove_at IS NULL", {std::int64_t(due), state.toStdString()});
    if (db.query("SELECT 1 FROM _bank_removals WHERE state = ?", {state.toStdString()}).empty()) return {};
    QUrl target(settings_.callbackUrl);
    QUrlQuery query;
    query.addQueryItem("state", state);
    target.setQuery(query);
    return target.toString(QUrl::FullyEncoded);
}

void BankSync::removeConfirmedConnections() {
    SqliteConnection& db = db_.connection();
    const auto due = db.query("SELECT connection_id FROM _bank_removals WHERE remove_at IS NOT NULL AND remove_at <= ?",
                              {std::int64_t(QDateTime::currentMSecsSinceEpoch())});
    if (due.empty()) return;
    WriteTransaction tx(db);
    for (const auto& row : due) removeConnection(std::get<std::int64_t>(row[0]));
    tx.commit();
    db_.notifyChanged();
}

bool BankSync::setStatus(qint64 connectionId, const QString& status) {
    SqliteConnection& db = db_.connection();
    db.run("UPDATE bank_connection SET status = ? WHERE id = ?", {status.toStdString(), std::int64_t(connectionId)});
    if (sqlite3_changes(db.handle()) == 0) return false;
    db_.notifyChanged();
    return true;
}

int BankSync::importMonth(qint64 connectionId, qint64 walletId, const QString& userId, const QDate& month,
                          int* duplicates) {
    SqliteConnection& db = db_.connection();
    const QJsonValue rules = userRules(db, userId.toStdString());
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
        // Filed as the chat's parser files: the user's rules, titles, keyword groups, else
        // the wallet's Uncategorised category of the type.
        const TransactionParser::Filing filing =
            TransactionParser::fileItem(QString::fromLatin1(t.item), walletCategories(db, walletId, t.type), rules);
        db.run("INSERT INTO input(category_id, subcategory_id, item, amount, type, date, user_id, wallet_id, client_uuid, "
               "version, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
               {idOrNull(filing.categoryId), idOrNull(filing.subcategoryId), std::string(t.item), t.amount, std::string(t.type),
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
    // A link of a wallet its user has left imports nothing more there: the wallet's rows
    // are its members' (the link itself stays theirs to remove).
    const auto* linked = std::get_if<std::int64_t>(&found[0][0]);
    if (!linked || !isWalletOfUser(db, *linked, caller.userId)) fail(404, "connection_not_found");
    const std::int64_t wallet = *linked;
    const auto* status = std::get_if<std::string>(&found[0][1]);
    if (!status || *status != "active") fail(409, "reauth_required");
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
        // A day's allowance of manual syncs per connection (UTC days).
        const QDateTime nowUtc = QDateTime::currentDateTimeUtc();
        const std::string day = nowUtc.date().toString(Qt::ISODate).toStdString();
        const auto used = db.query("SELECT count FROM _bank_manual_syncs WHERE connection_id = ? AND day = ?", {connection, day});
        const std::int64_t syncsToday = used.empty() ? 0 : std::get<std::int64_t>(used[0][0]);
        if (syncsToday >= settings_.dailyManualSyncs) {
            const qint64 untilTomorrow = nowUtc.secsTo(QDateTime(nowUtc.date().addDays(1), QTime(0, 0), Qt::UTC));
            return {{"imported", 0}, {"skipped", "daily_cap"}, {"retry_after_seconds", untilTomorrow}};
        }
        db.run("INSERT INTO _bank_manual_syncs(connection_id, day, count) VALUES (?, ?, 1) "
               "ON CONFLICT(connection_id, day) DO UPDATE SET count = count + 1", {connection, day});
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
