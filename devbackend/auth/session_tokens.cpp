/*
 * Issues, renews, ends and checks sessions, with the database as the record of which are alive. A
 * session is one row in _auth_sessions with a chain of refresh tokens, of which each refresh uses
 * up one and adds the next. startSession and refresh both go through sessionFor, which stores the
 * new token, and sessionWith, which signs the access token. Ending a session only sets its revoked
 * flag; refresh and callerFor both test that flag, so neither kind of token outlives a sign-out.
 */
#include "auth/session_tokens.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "auth/crypto.h"
#include "auth/jwt.h"
#include "core/api_error.h"
#include "core/column_values.h"

namespace {

// Gives an empty object for NULL, malformed JSON or JSON that is not an object, so the user record
// has an object here whatever the column holds.
QJsonObject parseObject(const SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return QJsonDocument::fromJson(QByteArray::fromStdString(*s)).object();
    return {};
}

QJsonValue textOrNull(const SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
    return QJsonValue::Null;
}

// The hash has no salt, so the same token gives the same text and can be looked up by equality in
// the table and in rotated_.
std::string tokenHash(const QString& token) { return Crypto::sha256Hex(token.toUtf8()).toStdString(); }

}  // namespace

QString SessionTokens::anonKey() const {
    // Fixed claims, so the key stays the same for as long as the secret does.
    const QJsonObject claims{{"iss", "dovra-backend"}, {"ref", "local"}, {"role", "anon"}, {"iat", 1700000000}};
    // The claims hold no exp, which is why callerFor has to verify with allowNoExpiry.
    return QString::fromLatin1(Jwt::sign(claims, settings_.jwtSecret));
}

QJsonObject SessionTokens::userJson(const QString& userId) const {
    auto& db = db_.connection();
    const auto rows = db.query(
        "SELECT id, email, user_metadata, app_metadata, created_at, updated_at, last_sign_in_at FROM _auth_users "
        "WHERE id = ?",
        {userId.toStdString()});
    // Token responses embed this record, so starting or refreshing a session for a user that is
    // gone ends in this 404 too.
    if (rows.empty()) throw ApiError(404, "user_not_found", QStringLiteral("User not found"));
    const auto& r = rows[0];
    QJsonArray identities;
    for (const auto& i : db.query("SELECT provider, subject FROM _auth_identities WHERE user_id = ?", {userId.toStdString()}))
        identities.append(QJsonObject{{"provider", textOrNull(i[0])}, {"id", textOrNull(i[1])}, {"user_id", userId}});
    return QJsonObject{{"id", textOrNull(r[0])},
                       {"aud", "authenticated"},
                       {"role", "authenticated"},
                       {"email", textOrNull(r[1])},
                       {"email_confirmed_at", textOrNull(r[4])},
                       {"user_metadata", parseObject(r[2])},
                       {"app_metadata", parseObject(r[3])},
                       {"identities", identities},
                       {"created_at", textOrNull(r[4])},
                       {"updated_at", textOrNull(r[5])},
                       {"last_sign_in_at", textOrNull(r[6])}};
}

QJsonObject SessionTokens::sessionFor(const QString& userId, const QString& sessionId) {
    auto& db = db_.connection();
    // The clear token leaves only in the response; the table gets its hash.
    const QString refreshToken = Crypto::randomToken(32);
    const QString now = ColumnValues::nowTimestampTz();
    db.run("INSERT INTO _auth_refresh_tokens(token_hash, session_id, user_id, created_at) VALUES (?, ?, ?, ?)",
           {tokenHash(refreshToken), sessionId.toStdString(), userId.toStdString(), now.toStdString()});
    db.run("UPDATE _auth_users SET last_sign_in_at = ? WHERE id = ?", {now.toStdString(), userId.toStdString()});
    return sessionWith(userId, sessionId, refreshToken);
}

QJsonObject SessionTokens::sessionWith(const QString& userId, const QString& sessionId, const QString& refreshToken) const {
    // Read after sessionFor has updated last_sign_in_at, so a new token's response shows the new
    // time.
    const QJsonObject user = userJson(userId);
    const qint64 issued = QDateTime::currentSecsSinceEpoch();
    // One value feeds both the exp claim and expires_at, so the client's idea of the expiry agrees
    // with the check in Jwt::verify.
    const qint64 expires = issued + settings_.tokenLifetimeSeconds;
    const QJsonObject claims{{"sub", userId},
                             {"role", "authenticated"},
                             {"aud", "authenticated"},
                             {"email", user.value("email")},
                             {"session_id", sessionId},
                             {"iat", static_cast<double>(issued)},
                             {"exp", static_cast<double>(expires)}};
    return QJsonObject{{"access_token", QString::fromLatin1(Jwt::sign(claims, settings_.jwtSecret))},
                       {"token_type", "bearer"},
                       {"expires_in", settings_.tokenLifetimeSeconds},
                       {"expires_at", static_cast<double>(expires)},
                       {"refresh_token", refreshToken},
                       {"user", user}};
}

QJsonObject SessionTokens::startSession(const QString& userId) {
    const QString sessionId = Crypto::newUuid();
    // The session row has to exist before its tokens are of use, since refresh joins each token to
    // its session.
    db_.connection().run("INSERT INTO _auth_sessions(id, user_id, created_at) VALUES (?, ?, ?)",
                         {sessionId.toStdString(), userId.toStdString(), ColumnValues::nowTimestampTz().toStdString()});
    return sessionFor(userId, sessionId);
}

QJsonObject SessionTokens::refresh(const QString& refreshToken) {
    auto& db = db_.connection();
    // The used flag is read and set within one write transaction, so that two refreshes with the
    // same token don't both rotate it.
    WriteTransaction tx(db);
    const std::string hash = tokenHash(refreshToken);
    const auto rows = db.query(
        "SELECT t.session_id, t.user_id, t.used FROM _auth_refresh_tokens t JOIN _auth_sessions s ON s.id = t.session_id "
        "WHERE t.token_hash = ? AND s.revoked = 0",
        {hash});
    // A token of a revoked session finds no row either, so the client gets the same answer as for
    // an unknown token.
    if (rows.empty())
        throw ApiError(400, "refresh_token_not_found", QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
    const QString sessionId = QString::fromStdString(std::get<std::string>(rows[0][0]));
    const QString userId = QString::fromStdString(std::get<std::string>(rows[0][1]));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (std::get<std::int64_t>(rows[0][2]) != 0) {
        // A refresh sent again after its answer was lost: the session as it stands.
        const std::optional<QString> current = rotated_.currentSuccessor(hash, now);
        // The remembered chain is checked against the table. If A was rotated into B and B into C,
        // presenting A within the window leads to C, which must still be unused and belong to this
        // session.
        if (!current || !isUnusedToken(*current, sessionId))
            throw ApiError(400, "refresh_token_already_used", QStringLiteral("Invalid Refresh Token: Already Used"));
        // Only the access token is new here: no refresh token is added and last_sign_in_at stays,
        // so there is nothing to commit.
        return sessionWith(userId, sessionId, *current);
    }
    db.run("UPDATE _auth_refresh_tokens SET used = 1 WHERE token_hash = ?", {hash});
    QJsonObject session = sessionFor(userId, sessionId);
    const QString successor = session.value("refresh_token").toString();
    // The successor's hash is stored as well because it is the key under which the successor's own
    // rotation will be found, which links the chain.
    rotated_.remember(hash, successor, tokenHash(successor), now);
    tx.commit();
    return session;
}

bool SessionTokens::isUnusedToken(const QString& refreshToken, const QString& sessionId) const {
    return !db_.connection()
                .query("SELECT 1 FROM _auth_refresh_tokens WHERE token_hash = ? AND session_id = ? AND used = 0",
                       {tokenHash(refreshToken), sessionId.toStdString()})
                .empty();
}

// Refresh token rows are left alone, as the revoked flag of their session is enough to refuse
// them.
void SessionTokens::endSessions(const Caller& caller, SignOutScope scope) {
    auto& db = db_.connection();
    const std::string user = caller.userId.toStdString();
    const std::string session = caller.sessionId.toStdString();
    switch (scope) {
    case SignOutScope::Global:
        db.run("UPDATE _auth_sessions SET revoked = 1 WHERE user_id = ?", {user});
        break;
    case SignOutScope::Local:
        // The user id is matched too, so a session id can end only a session of the caller's own
        // user.
        db.run("UPDATE _auth_sessions SET revoked = 1 WHERE id = ? AND user_id = ?", {session, user});
        break;
    case SignOutScope::Others:
        db.run("UPDATE _auth_sessions SET revoked = 1 WHERE user_id = ? AND id <> ?", {user, session});
        break;
    }
}

Caller SessionTokens::callerFor(const QString& authorization, const QString& apikey) const {
    // The apikey is the fallback: a Bearer header replaces it, even when the text after "Bearer "
    // is empty, and that then counts as no key.
    QString token = apikey.trimmed();
    if (authorization.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive)) token = authorization.mid(7).trimmed();
    if (token.isEmpty()) throw ApiError(401, "no_api_key", QStringLiteral("No API key found in request"));
    // Tokens without exp are let through at this point for the anonymous key; the role test below
    // refuses them for signed-in users.
    const auto claims = Jwt::verify(token.toLatin1(), settings_.jwtSecret, true);
    if (!claims) throw ApiError(401, "PGRST301", QStringLiteral("JWT expired or invalid"));
    Caller caller;
    caller.role = claims->value("role").toString();
    // An anonymous caller has no user or session, so those fields stay at their defaults and the
    // database is not asked.
    if (caller.role == "anon") return caller;
    if (caller.role != "authenticated" || claims->value("exp").isUndefined())
        throw ApiError(401, "PGRST301", QStringLiteral("JWT expired or invalid"));
    caller.userId = claims->value("sub").toString();
    caller.email = claims->value("email").toString();
    caller.sessionId = claims->value("session_id").toString();
    // The signature and expiry alone would keep an access token valid after sign-out, so each
    // request also looks up its session, which must be unrevoked and belong to an existing user.
    const auto live = db_.connection().query(
        "SELECT 1 FROM _auth_sessions s JOIN _auth_users u ON u.id = s.user_id WHERE s.id = ? AND s.user_id = ? AND "
        "s.revoked = 0",
        {caller.sessionId.toStdString(), caller.userId.toStdString()});
    if (live.empty() || caller.userId.isEmpty())
        throw ApiError(401, "session_not_found", QStringLiteral("Session from session_id claim in JWT does not exist"));
    return caller;
}
