/*
 * Serves bank postings behind two kinds of access token held in one map. customerToken() trades
 * the client credentials for a token without an account, refreshLogin() needs that token plus a
 * refresh token and returns a token bound to one account, and transactions() accepts only the
 * latter. Access tokens live in memory under a mutex, while refresh tokens and postings are kept
 * in the database. addLogin() and addPostings() supply those rows.
 */
#include "functions/bank_data_service.h"

#include <algorithm>

#include "auth/crypto.h"
#include "core/sqlite_connection.h"

namespace {

HttpReply refused(int status, const char* error) {
    return HttpReply::json(status, QJsonObject{{"error", QString::fromLatin1(error)}});
}

// A missing or non-string field becomes an empty string, so it is bound as "" and not as NULL.
std::string text(const QJsonValue& v) { return v.toString().toStdString(); }

QString textOf(const SqlValue& v) {
    return std::holds_alternative<std::string>(v) ? QString::fromStdString(std::get<std::string>(v)) : QString();
}

}  // namespace

BankDataService::BankDataService(Database& db, QByteArray clientId, QByteArray clientSecret)
    : db_(db), clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)) {
    // The posting key includes the account, so two accounts may use the same transaction_id.
    db_.connection().exec(
        "CREATE TABLE IF NOT EXISTS bank_data_login (refresh_token TEXT PRIMARY KEY, account_id TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS bank_data_posting (account_id TEXT NOT NULL, transaction_id TEXT NOT NULL,"
        " description TEXT, amount REAL, currency TEXT, posted_date TEXT NOT NULL,"
        " PRIMARY KEY (account_id, transaction_id));");
}

QString BankDataService::issue(const QString& accountId) {
    const QString token = Crypto::randomToken();
    std::lock_guard lock(mutex_);
    // An empty accountId marks a customer token. The 3600 seconds must agree with the expires_in
    // of the replies.
    grants_.insert(token, Grant{accountId, QDateTime::currentDateTimeUtc().addSecs(3600)});
    return token;
}

// Fills grant only when it returns true. The grant is copied under the lock, so callers don't hold
// a reference into a map that another thread may change.
bool BankDataService::valid(const QString& token, Grant* grant) {
    std::lock_guard lock(mutex_);
    const auto it = grants_.constFind(token);
    if (token.isEmpty() || it == grants_.cend() || it->expires < QDateTime::currentDateTimeUtc()) return false;
    *grant = *it;
    return true;
}

HttpReply BankDataService::customerToken(const QJsonObject& request) {
    // Unset credentials refuse everyone; otherwise a request with an empty id and secret would
    // match them.
    const bool known = !clientId_.isEmpty() && !clientSecret_.isEmpty() &&
                       request.value("grant_type").toString() == QLatin1String("client_credentials") &&
                       Crypto::constantTimeEquals(request.value("client_id").toString().toUtf8(), clientId_) &&
                       Crypto::constantTimeEquals(request.value("client_secret").toString().toUtf8(), clientSecret_);
    if (!known) return refused(401, "invalid_client");
    return HttpReply::json(200, QJsonObject{{"access_token", issue(QString())}, {"token_type", "Bearer"}, {"expires_in", 3600}});
}

HttpReply BankDataService::refreshLogin(const QString& bearer, const QJsonObject& request) {
    Grant customer;
    // A token bound to an account is refused here: only a customer token may refresh a login.
    if (!valid(bearer, &customer) || !customer.accountId.isEmpty()) return refused(401, "invalid_token");
    SqliteConnection& db = db_.connection();
    // The write lock is taken before the lookup, so of two connections sending the same refresh
    // token the second waits, finds it replaced and gets invalid_grant.
    WriteTransaction tx(db);
    const auto rows = db.query("SELECT account_id FROM bank_data_login WHERE refresh_token = ?",
                               {text(request.value("refresh_token"))});
    if (rows.empty()) return refused(401, "invalid_grant");
    const QString accountId = textOf(rows.front().front());
    // Each refresh token works once: the login gets a new one.
    const QString rotated = Crypto::randomToken();
    db.run("UPDATE bank_data_login SET refresh_token = ? WHERE refresh_token = ?",
           {rotated.toStdString(), text(request.value("refresh_token"))});
    // Committed before the access token is issued, so no token goes out for a rotation that failed
    // to save.
    tx.commit();
    return HttpReply::json(200, QJsonObject{{"access_token", issue(accountId)},
                                            {"refresh_token", rotated},
                                            {"token_type", "Bearer"},
                                            {"expires_in", 3600}});
}

HttpReply BankDataService::transactions(const QString& bearer, const QString& accountId, int offset, int limit) {
    Grant login;
    // The reverse of refreshLogin(): here a customer token is refused because it names no account.
    if (!valid(bearer, &login) || login.accountId.isEmpty()) return refused(401, "invalid_token");
    if (login.accountId != accountId) return refused(403, "account_not_in_login");
    offset = std::max(0, offset);
    // A limit of 500 becomes 100 and 0 becomes 1. A negative one must not get through, as SQLite
    // reads it as no limit.
    limit = std::clamp(limit, 1, 100);
    SqliteConnection& db = db_.connection();
    // transaction_id settles the order within one date; without it, pages could repeat or skip
    // postings.
    const auto rows = db.query(
        "SELECT transaction_id, description, amount, currency, posted_date FROM bank_data_posting WHERE account_id = ?"
        " ORDER BY posted_date DESC, transaction_id DESC LIMIT ? OFFSET ?",
        {accountId.toStdString(), std::int64_t(limit), std::int64_t(offset)});
    QJsonArray list;
    for (const auto& r : rows) {
        // A posting stored without an amount is reported as 0.
        const double value = std::holds_alternative<double>(r[2]) ? std::get<double>(r[2])
                             : std::holds_alternative<std::int64_t>(r[2]) ? double(std::get<std::int64_t>(r[2]))
                                                                          : 0;
        list.append(QJsonObject{{"transaction_id", textOf(r[0])},
                                {"description", textOf(r[1])},
                                {"amount", QJsonObject{{"value", value}, {"currency", textOf(r[3])}}},
                                {"posted_date", textOf(r[4])}});
    }
    // Counts the whole account, not the page: with 250 postings and a limit of 100, a client sees
    // it needs offsets 0, 100 and 200. count(*) yields one integer row even for an unknown
    // account.
    const auto total = db.query("SELECT count(*) FROM bank_data_posting WHERE account_id = ?", {accountId.toStdString()});
    return HttpReply::json(200, QJsonObject{{"transactions", list},
                                            {"total_transactions", qint64(std::get<std::int64_t>(total.front().front()))}});
}

// The returned token is the one to pass to refreshLogin() first. Only the token is unique, so an
// account can have several logins.
QString BankDataService::addLogin(const QString& accountId, const QJsonArray& postings) {
    const QString refreshToken = Crypto::randomToken();
    db_.connection().run("INSERT INTO bank_data_login (refresh_token, account_id) VALUES (?, ?)",
                         {refreshToken.toStdString(), accountId.toStdString()});
    addPostings(accountId, postings);
    return refreshToken;
}

// All postings are stored or none. It opens its own transaction, and SQLite doesn't nest BEGIN, so
// don't call it inside a WriteTransaction on the same connection.
void BankDataService::addPostings(const QString& accountId, const QJsonArray& postings) {
    SqliteConnection& db = db_.connection();
    WriteTransaction tx(db);
    for (const QJsonValue& v : postings) {
        const QJsonObject p = v.toObject();
        const QJsonObject amount = p.value("amount").toObject();
        // Adding a known transaction_id for the account again replaces the old posting. A missing
        // value is stored as 0 and a missing currency as USD.
        db.run("INSERT OR REPLACE INTO bank_data_posting (transaction_id, account_id, description, amount, currency,"
               " posted_date) VALUES (?, ?, ?, ?, ?, ?)",
               {text(p.value("transaction_id")), accountId.toStdString(), text(p.value("description")),
                amount.value("value").toDouble(), amount.value("currency").toString("USD").toStdString(),
                text(p.value("posted_date"))});
    }
    tx.commit();
}
