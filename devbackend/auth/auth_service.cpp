/*
 * Answers the local backend's account requests: a request is routed by path and method to one
 * operation, which returns a JSON reply, an empty one or a redirect, or throws an ApiError with
 * the status and code for the client. Users, linked identities and one-time tokens are rows in
 * SQLite, while sessions are left to the shared token service. The ways of signing in (password,
 * refresh token, identity token, recovery token) differ in how they establish the user and all end
 * in a session from that service. Recovery takes two requests: the first stores a token's hash and
 * puts a link in the outbox, the second spends the token.
 */
#include "auth/auth_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include "auth/crypto.h"
#include "auth/jwt.h"
#include "auth/password_hasher.h"
#include "core/api_error.h"
#include "core/column_values.h"

namespace {

// Counted in UTF-16 units, as QString::size() gives them: "abcde" is refused and "abcdef"
// accepted, while a character outside the basic plane counts as two.
constexpr int kMinimumPasswordLength = 6;
constexpr int kRecoveryLifetimeSeconds = 3600;

// An empty or blank body reads as an empty object, so requests that send none (GET /user, /logout)
// pass through the same call. Broken JSON and valid JSON that is not an object, such as [1], both
// end in the 400.
QJsonObject parseBody(const QByteArray& body) {
    if (body.trimmed().isEmpty()) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) throw ApiError(400, "bad_json", QStringLiteral("Could not parse request body as JSON"));
    return doc.object();
}

// A missing parameter comes back as a null string, for which isEmpty() is true just as for one
// given without a value; the callers here make no difference between the two.
QString param(const std::multimap<std::string, std::string>& params, const char* key) {
    const auto it = params.find(key);
    return it == params.end() ? QString() : QString::fromStdString(it->second);
}

void requireStrongPassword(const QString& password) {
    if (password.size() < kMinimumPasswordLength) {
        throw ApiError(422, "weak_password",
                       QStringLiteral("Password should be at least %1 characters.").arg(kMinimumPasswordLength));
    }
}

// SQL parameters and results hold std::string, so Qt strings cross into UTF-8 here.
std::string text(const QString& s) { return s.toStdString(); }

}  // namespace

HttpReply AuthService::handle(const AuthRequest& request) {
    const QString& path = request.path;
    if (path == "/health" && request.method == "GET")
        return HttpReply::json(200, QJsonObject{{"name", "dovra-backend auth"}, {"version", "1"}});
    // Taken before the key check because this is the link from the recovery mail: a browser opens
    // it with the token in the query and sends no project key.
    if (path == "/verify" && request.method == "GET") return verifyLink(request);
    // Parsed before the key is checked, so a malformed body is answered with 400 whatever key came
    // with it.
    const QJsonObject body = parseBody(request.body);
    // Everything else needs the project key (or a session) to say which project is meant.
    tokens_.callerFor(request.authorization, request.apikey);
    if (path == "/signup" && request.method == "POST") return signUp(body);
    if (path == "/token" && request.method == "POST") return token(param(request.params, "grant_type"), body);
    if (path == "/recover" && request.method == "POST") return recover(request, body);
    if (path == "/verify" && request.method == "POST") return verifyToken(body);
    if (path == "/user" && (request.method == "GET" || request.method == "PUT")) return user(request, body);
    if (path == "/logout" && request.method == "POST") return logout(request);
    // A known path with another method also ends here: DELETE /user gets 404, not 405.
    throw ApiError(404, "not_found", QStringLiteral("Not found"));
}

// Adds a user and returns the new id. A null password, as idTokenGrant passes, is stored as SQL
// NULL and leaves an account that the password grant refuses; an empty but non-null one would be
// hashed, so callers must keep the two apart. An empty email is stored as NULL too, since SQLite
// lets many NULLs stand under one unique constraint where a second empty string would clash.
QString AuthService::createUser(const QString& email, const QString& password, const QJsonObject& metadata) {
    auto& db = db_.connection();
    const QString id = Crypto::newUuid();
    const QString now = ColumnValues::nowTimestampTz();
    try {
        db.run("INSERT INTO _auth_users(id, email, password_hash, user_metadata, app_metadata, created_at, updated_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {text(id), email.isEmpty() ? SqlValue{} : SqlValue{text(email)}, password.isNull() ? SqlValue{} : SqlValue{text(PasswordHasher::hash(password))},
                QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString(),
                std::string(R"({"provider":"email","providers":["email"]})"), text(now), text(now)});
    } catch (const SqliteError& e) {
        // The constraint decides whether the user exists, not a query made beforehand, so of two
        // sign-ups at the same moment just one gets its row. Other database errors go on to the
        // caller unchanged.
        if (e.extendedCode == SQLITE_CONSTRAINT_UNIQUE)
            throw ApiError(422, "user_already_exists", QStringLiteral("User already registered"));
        throw;
    }
    return id;
}

// The new user is signed in at once: the reply is already a session, with no step to confirm the
// address. The address is trimmed here as in token() and recover(), so the later lookups compare
// the same text.
HttpReply AuthService::signUp(const QJsonObject& body) {
    const QString email = body.value("email").toString().trimmed();
    const QString password = body.value("password").toString();
    // A rough check of form: "a@" is too short and "abc" has no @, while "a@b" passes.
    if (!email.contains(QLatin1Char('@')) || email.size() < 3)
        throw ApiError(400, "validation_failed", QStringLiteral("Unable to validate email address: invalid format"));
    requireStrongPassword(password);
    const QString id = createUser(email, password, body.value("data").toObject());
    return HttpReply::json(200, tokens_.startSession(id));
}

HttpReply AuthService::token(const QString& grant, const QJsonObject& body) {
    if (grant == "password") {
        const auto rows = db_.connection().query("SELECT id, password_hash FROM _auth_users WHERE email = ?",
                                                 {text(body.value("email").toString().trimmed())});
        // The order of the tests matters: the row must exist before it is indexed, and the hash
        // must be text before std::get reads it, as a user made without a password has NULL there.
        // An unknown address, a missing hash and a wrong password all get the same 400.
        const bool ok = !rows.empty() && std::holds_alternative<std::string>(rows[0][1]) &&
                        PasswordHasher::verify(body.value("password").toString(),
                                               QString::fromStdString(std::get<std::string>(rows[0][1])));
        if (!ok) throw ApiError(400, "invalid_credentials", QStringLiteral("Invalid login credentials"));
        return HttpReply::json(200, tokens_.startSession(QString::fromStdString(std::get<std::string>(rows[0][0]))));
    }
    if (grant == "refresh_token") return HttpReply::json(200, tokens_.refresh(body.value("refresh_token").toString()));
    if (grant == "id_token") return idTokenGrant(body);
    throw ApiError(400, "unsupported_grant_type", QStringLiteral("unsupported_grant_type"));
}

// Signs in with an identity token from Google or Apple. The token's signature and then its nonce
// are checked before the database is touched; after that the provider and subject are resolved to
// a user, who gets a session.
HttpReply AuthService::idTokenGrant(const QJsonObject& body) {
    const QString provider = body.value("provider").toString();
    if (provider != "google" && provider != "apple")
        throw ApiError(400, "validation_failed", QStringLiteral("Custom OIDC provider \"%1\" not allowed").arg(provider.left(40)));
    const auto claims = Jwt::verify(body.value("id_token").toString().toLatin1(), settings_.idpKey);
    // The subject is half of the key under which the identity is stored, so a verified token
    // without one is refused as well.
    if (!claims || claims->value("sub").toString().isEmpty())
        throw ApiError(400, "bad_oauth_callback", QStringLiteral("Bad ID token"));
    // The token carries the nonce the client asked for: the raw one for Google, its
    // SHA-256 for Apple, whose sheet is given the hash while the backend gets the raw value.
    const QString nonce = body.value("nonce").toString();
    const QString tokenNonce = claims->value("nonce").toString();
    // Compares presence alone: both given or both absent goes on, and one without the other is
    // refused before any values are compared.
    if (nonce.isEmpty() != tokenNonce.isEmpty())
        throw ApiError(400, "bad_oauth_callback",
                       QStringLiteral("Passed nonce and nonce in id_token should either both exist or not."));
    if (!nonce.isEmpty()) {
        const QString expected = provider == "apple" ? Crypto::sha256Hex(nonce.toUtf8()) : nonce;
        if (expected != tokenNonce) throw ApiError(400, "bad_oauth_callback", QStringLiteral("Nonces mismatch"));
    }
    const QString subject = claims->value("sub").toString();
    const QString email = claims->value("email").toString();
    auto& db = db_.connection();
    // Opened before the lookup, so that finding the identity, adding a user and linking it belong
    // to one unit. The commit comes after the session is made, and an exception on the way leaves
    // without committing.
    WriteTransaction tx(db);
    QString userId;
    const auto linked = db.query("SELECT user_id FROM _auth_identities WHERE provider = ? AND subject = ?",
                                 {text(provider), text(subject)});
    // A linked identity is found by provider and subject alone, so the user stays the same when
    // the email in the token changes.
    if (!linked.empty()) {
        userId = QString::fromStdString(std::get<std::string>(linked[0][0]));
    } else {
        const auto byEmail = db.query("SELECT id FROM _auth_users WHERE email = ?", {text(email)});
        if (!byEmail.empty() && !email.isEmpty()) userId = QString::fromStdString(std::get<std::string>(byEmail[0][0]));
        else userId = createUser(email.isEmpty() ? QString() : email, QString(), QJsonObject{});
        // From now on this provider and subject are found by the first query, and the email is no
        // longer needed to find the user.
        db.run("INSERT INTO _auth_identities(provider, subject, user_id, email) VALUES (?, ?, ?, ?)",
               {text(provider), text(subject), text(userId), text(email)});
    }
    QJsonObject session = tokens_.startSession(userId);
    tx.commit();
    return HttpReply::json(200, session);
}

QString AuthService::redirectTarget(const QString& requested) const {
    // Only to places the operator allows, so a recovery link cannot hand its tokens to
    // another site.
    for (const QString& prefix : settings_.allowedRedirects) {
        if (!requested.startsWith(prefix)) continue;
        if (prefix.endsWith(QLatin1Char('/')) || requested.size() == prefix.size()) return requested;
        const QChar next = requested[prefix.size()];
        if (next == ':' || next == '/' || next == '?' || next == '#') return requested;
    }
    // Reached when no allowed prefix accepted the request, as when the link carried no redirect at
    // all: the browser still needs somewhere to go, so it gets the backend's own public address.
    return settings_.publicUrl() + '/';
}

HttpReply AuthService::recover(const AuthRequest& request, const QJsonObject& body) {
    const QString email = body.value("email").toString().trimmed();
    // The query parameter wins over the field in the body. Whichever is used goes into the link as
    // given and is held against the allowed prefixes later, when verifyLink() follows it.
    QString redirect = param(request.params, "redirect_to");
    if (redirect.isEmpty()) redirect = body.value("redirect_to").toString();
    const auto rows = db_.connection().query("SELECT id, email FROM _auth_users WHERE email = ?", {text(email)});
    // The answer is the same whether or not the address is known, so it cannot be probed.
    if (rows.empty()) return HttpReply::json(200, QJsonObject{});
    // The raw token goes into the mail alone; the table gets its SHA-256. redeemRecoveryToken()
    // hashes what it is given in the same way, so the two must change together.
    const QString token = Crypto::randomToken(32);
    db_.connection().run("INSERT INTO _auth_one_time_tokens(token_hash, user_id, kind, expires_at) VALUES (?, ?, ?, ?)",
                         {Crypto::sha256Hex(token.toUtf8()).toStdString(), std::get<std::string>(rows[0][0]),
                          std::string("recovery"),
                          static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch() + kRecoveryLifetimeSeconds)});
    QUrl link(settings_.publicUrl() + "/auth/v1/verify");
    QUrlQuery query;
    query.addQueryItem("token", token);
    query.addQueryItem("type", "recovery");
    if (!redirect.isEmpty()) query.addQueryItem("redirect_to", redirect);
    link.setQuery(query);
    const QString to = QString::fromStdString(std::get<std::string>(rows[0][1]));
    const QJsonObject mail{{"to", to},
                           {"subject", "Reset your password"},
                           {"body", "Follow this link to reset the password for your account:\n" +
                                        link.toString(QUrl::FullyEncoded) + '\n'},
                           {"link", link.toString(QUrl::FullyEncoded)}};
    // Mail is not sent but left as a JSON file in the outbox folder, with the link also in a field
    // of its own so a reader need not pick it out of the text.
    QDir().mkpath(settings_.outboxDir);
    // The random part keeps two mails written in the same millisecond from sharing a file name.
    QFile file(settings_.outboxDir + QStringLiteral("/%1-%2.json")
                                         .arg(QDateTime::currentMSecsSinceEpoch())
                                         .arg(Crypto::randomToken(4)));
    if (!file.open(QIODevice::WriteOnly)) throw ApiError(500, "unexpected_failure", QStringLiteral("cannot send mail"));
    // Narrowed to the owner before the content is written, because the link in it can be exchanged
    // for a session.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(mail).toJson());
    return HttpReply::json(200, QJsonObject{});
}

// Spends a recovery token and returns its user's id, or a null string if it is unknown, already
// used or expired; callers cannot tell which. Check and mark are one UPDATE, so two requests with
// the same token cannot both get a row back. The expiry is exclusive: a token made at second 1000
// expires at 4600 and still works at 4599.
QString AuthService::redeemRecoveryToken(const QString& token) {
    auto& db = db_.connection();
    const std::string hash = Crypto::sha256Hex(token.toUtf8()).toStdString();
    const auto rows = db.query(
        "UPDATE _auth_one_time_tokens SET used = 1 WHERE token_hash = ? AND kind = 'recovery' AND used = 0 AND "
        "expires_at > ? RETURNING user_id",
        {hash, static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch())});
    return rows.empty() ? QString() : QString::fromStdString(std::get<std::string>(rows[0][0]));
}

// The browser's way to redeem a token. The outcome, good or bad, travels in the fragment of a
// redirect, so a failure is not an HTTP error here. A type other than "recovery" counts as a
// failure and leaves the token unspent.
HttpReply AuthService::verifyLink(const AuthRequest& request) {
    const QString target = redirectTarget(param(request.params, "redirect_to"));
    const QString userId = param(request.params, "type") == "recovery"
                               ? redeemRecoveryToken(param(request.params, "token"))
                               : QString();
    QUrlQuery fragment;
    if (userId.isEmpty()) {
        fragment.addQueryItem("error", "access_denied");
        fragment.addQueryItem("error_code", "otp_expired");
        fragment.addQueryItem("error_description", "Email link is invalid or has expired");
    } else {
        const QJsonObject session = tokens_.startSession(userId);
        fragment.addQueryItem("access_token", session.value("access_token").toString());
        // Read as a 64-bit integer because it is a point in time, whereas the lifetime on the next
        // line is a short span that fits an int.
        fragment.addQueryItem("expires_at", QString::number(session.value("expires_at").toInteger()));
        fragment.addQueryItem("expires_in", QString::number(session.value("expires_in").toInt()));
        fragment.addQueryItem("refresh_token", session.value("refresh_token").toString());
        fragment.addQueryItem("token_type", "bearer");
        fragment.addQueryItem("type", "recovery");
    }
    // 303 tells the browser to fetch the target with GET. Browsers keep the fragment to
    // themselves, so the session's tokens are not part of that request to the target's server.
    HttpReply reply = HttpReply::empty(303);
    reply.headers.emplace_back("Location", (target + '#' + fragment.toString(QUrl::FullyEncoded)).toStdString());
    return reply;
}

// The same redemption for a client that posts the token itself: it gets the session as JSON, or a
// 403. The token is shared with verifyLink(), so once either has spent it the other refuses it.
HttpReply AuthService::verifyToken(const QJsonObject& body) {
    const QString userId =
        body.value("type").toString() == "recovery" ? redeemRecoveryToken(body.value("token").toString()) : QString();
    if (userId.isEmpty()) throw ApiError(403, "otp_expired", QStringLiteral("Email link is invalid or has expired"));
    return HttpReply::json(200, tokens_.startSession(userId));
}

HttpReply AuthService::user(const AuthRequest& request, const QJsonObject& body) {
    // No project key is passed on, so the user has to come from the authorization header.
    const Caller caller = tokens_.callerFor(request.authorization, QString());
    if (caller.isAnonymous()) throw ApiError(401, "no_authorization", QStringLiteral("This endpoint requires a valid Bearer token"));
    if (request.method == "PUT") {
        auto& db = db_.connection();
        const std::string now = ColumnValues::nowTimestampTz().toStdString();
        // Just the fields present in the body are changed. The password comes first, so one that
        // is too short throws before the metadata is written either.
        if (body.contains("password")) {
            const QString password = body.value("password").toString();
            requireStrongPassword(password);
            db.run("UPDATE _auth_users SET password_hash = ?, updated_at = ? WHERE id = ?",
                   {text(PasswordHasher::hash(password)), now, text(caller.userId)});
        }
        if (body.contains("data")) {
            // Merged into the stored metadata key by key: {"a":1,"b":2} with the change {"b":3}
            // becomes {"a":1,"b":3}. The merge is one level deep, so a nested object is replaced
            // whole, and a null is stored as null and does not remove its key.
            QJsonObject metadata = tokens_.userJson(caller.userId).value("user_metadata").toObject();
            const QJsonObject changes = body.value("data").toObject();
            for (auto it = changes.begin(); it != changes.end(); ++it) metadata.insert(it.key(), it.value());
            db.run("UPDATE _auth_users SET user_metadata = ?, updated_at = ? WHERE id = ?",
                   {QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString(), now, text(caller.userId)});
        }
    }
    // Read again after the updates, so the reply to a PUT already shows the new values.
    return HttpReply::json(200, tokens_.userJson(caller.userId));
}

HttpReply AuthService::logout(const AuthRequest& request) {
    // As the hosted service reads it: no scope signs the user out everywhere.
    const QString scope = param(request.params, "scope");
    // Global covers both a missing scope and the word "global"; an unknown word is refused before
    // any session is ended.
    SignOutScope ending = SignOutScope::Global;
    if (scope == QLatin1String("local")) ending = SignOutScope::Local;
    else if (scope == QLatin1String("others")) ending = SignOutScope::Others;
    else if (!scope.isEmpty() && scope != QLatin1String("global"))
        throw ApiError(400, "validation_failed", QStringLiteral("Unsupported logout scope"));
    const Caller caller = tokens_.callerFor(request.authorization, QString());
    // A caller without a session has nothing to end and gets the same 204.
    if (!caller.isAnonymous()) tokens_.endSessions(caller, ending);
    return HttpReply::empty(204);
}
