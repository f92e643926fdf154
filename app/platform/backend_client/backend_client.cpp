#include "platform/backend_client/backend_client.h"

#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"
#include "platform/backend_client/backend_error.h"
#include "platform/backend_client/rest_request.h"

#include <QDateTime>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrlQuery>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorosignal.h>

namespace {

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// Auth requests that must not carry a user's token.
QMap<QByteArray, QByteArray> anonHeaders(const QString& key) {
    QMap<QByteArray, QByteArray> headers;
    headers.insert(QByteArrayLiteral("Authorization"), "Bearer " + key.toUtf8());
    return headers;
}

}  // namespace

BackendClient::BackendClient(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    while (options_.url.endsWith(QLatin1Char('/'))) options_.url.chop(1);
    if (!options_.sessionFile.isEmpty()) {
        store_.emplace(options_.sessionFile);
        session_ = store_->load();
    }
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        auto job = [this]() -> QCoro::Task<void> { co_await refreshSession(); };
        startTask(job(), QStringLiteral("[auth]"));
    });
    authStates_.add(AuthState{AuthChangeEvent::InitialSession, session_});
    scheduleRefresh();
}

BackendClient::~BackendClient() = default;

std::optional<QString> BackendClient::accessToken() const {
    if (!session_ || session_->accessToken.isEmpty()) return std::nullopt;
    return session_->accessToken;
}

QCoro::Task<BackendReply> BackendClient::send(const QByteArray& method, const QString& path, const QByteArray& body,
                                              QMap<QByteArray, QByteArray> headers, int timeoutMs) {
    QNetworkRequest request(QUrl(options_.url + path));
    request.setRawHeader("apikey", options_.anonKey.toUtf8());
    request.setRawHeader("X-Client-Info", options_.clientInfo.toUtf8());
    if (!headers.contains("Authorization")) request.setRawHeader("Authorization", "Bearer " + accessToken().value_or(options_.anonKey).toUtf8());
    for (auto it = headers.begin(); it != headers.end(); ++it) request.setRawHeader(it.key(), it.value());
    if (!body.isEmpty() && !headers.contains("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (timeoutMs > 0) request.setTransferTimeout(timeoutMs);
    co_return co_await exchange(std::move(request), method, body);
}

namespace {

// The whole reply of a finished request; status 0 (no answer) throws.
BackendReply readWhole(QNetworkReply* reply) {
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    BackendReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.status == 0) throw BackendError(0, QStringLiteral("network"), reply->errorString());
    for (const auto& [name, value] : reply->rawHeaderPairs())
        result.headers.insert(QString::fromUtf8(name).toLower(), QString::fromUtf8(value));
    result.body = reply->readAll();
    return result;
}

}  // namespace

QCoro::Task<BackendReply> BackendClient::exchange(QNetworkRequest request, QByteArray method, QByteArray body) {
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    co_await reply;
    noteIfUnanswered(reply);
    co_return readWhole(reply);
}

QCoro::Task<BackendReply> BackendClient::exchange(QNetworkRequest request, QByteArray method, QHttpMultiPart* multipart) {
    QNetworkReply* reply = network_.sendCustomRequest(request, method, multipart);
    multipart->setParent(reply);
    co_await reply;
    noteIfUnanswered(reply);
    co_return readWhole(reply);
}

void BackendClient::noteIfUnanswered(QNetworkReply* reply) {
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) emit requestUnanswered();
}

QCoro::Task<QNetworkReply*> BackendClient::openStreamed(QNetworkRequest request, QByteArray method, QByteArray body) {
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    if (!reply->isFinished() && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        // Whichever comes first opens the gate.
        SignalGate gate;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &gate, &SignalGate::open);
        QObject::connect(reply, &QNetworkReply::finished, &gate, &SignalGate::open);
        co_await qCoro(&gate, &SignalGate::opened);
    }
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
        noteIfUnanswered(reply);
        const QString reason = reply->errorString();
        reply->deleteLater();
        throw BackendError(0, QStringLiteral("network"), reason);
    }
    co_return reply;
}

QCoro::Task<QJsonValue> BackendClient::execute(PostgrestQuery query) {
    co_await ensureFreshSession();
    const QString token = accessToken().value_or(options_.anonKey);
    co_return co_await executeAs(std::move(query), token);
}

QCoro::Task<QJsonValue> BackendClient::executeAs(PostgrestQuery query, QString accessToken) {
    const RestRequest request = restRequestOf(query, accessToken);
    const BackendReply reply = co_await send(request.method, request.path, request.body, request.headers, request.timeoutMs);
    throwUnlessSucceeded(reply);
    if (query.shape() == PostgrestQuery::Shape::None) co_return QJsonValue(QJsonValue::Null);
    co_return replyJson(reply.body);
}

QCoro::Task<QJsonValue> BackendClient::rpc(const QString& name, const QJsonObject& params) {
    co_await ensureFreshSession();
    const BackendReply reply = co_await send("POST", QStringLiteral("/rest/v1/rpc/") + name, jsonBytes(params));
    throwUnlessSucceeded(reply);
    co_return replyJson(reply.body);
}

QCoro::Task<void> BackendClient::uploadObject(const QString& bucket, const QString& path, const QByteArray& bytes,
                                              const QString& cacheControl, bool upsert) {
    co_await ensureFreshSession();
    // Built entry by entry: g++ 12 miscompiles braced lists of literals in coroutines.
    QMap<QByteArray, QByteArray> headers;
    headers.insert(QByteArrayLiteral("Cache-Control"), "max-age=" + cacheControl.toUtf8());
    headers.insert(QByteArrayLiteral("x-upsert"), upsert ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
    headers.insert(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/octet-stream"));
    const BackendReply reply = co_await send("POST", QStringLiteral("/storage/v1/object/") + bucket + QLatin1Char('/') + path,
                                             bytes, headers);
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
}

QString BackendClient::publicUrl(const QString& bucket, const QString& path) const {
    return options_.url + QStringLiteral("/storage/v1/object/public/") + bucket + QLatin1Char('/') + path;
}

QCoro::Task<AuthSession> BackendClient::tokenRequest(const QString& grant, const QJsonObject& body) {
    const BackendReply reply =
        co_await send("POST", QStringLiteral("/auth/v1/token?grant_type=") + grant, jsonBytes(body),
                      anonHeaders(options_.anonKey));
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
    auto session = AuthSession::fromJson(QJsonDocument::fromJson(reply.body).object(), nowSeconds());
    if (!session) throw BackendError(reply.status, QStringLiteral("no_session"), QStringLiteral("reply holds no session"));
    co_return *session;
}

QCoro::Task<AuthSession> BackendClient::signUp(const QString& email, const QString& password, const QJsonObject& data) {
    const QJsonObject body{{"email", email}, {"password", password}, {"data", data}};
    const BackendReply reply = co_await send("POST", QStringLiteral("/auth/v1/signup"), jsonBytes(body),
                                             anonHeaders(options_.anonKey));
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
    auto session = AuthSession::fromJson(QJsonDocument::fromJson(reply.body).object(), nowSeconds());
    if (!session) throw BackendError(reply.status, QStringLiteral("no_session"), QStringLiteral("sign-up holds no session"));
    setSession(session, AuthChangeEvent::SignedIn);
    co_return *session;
}

QCoro::Task<AuthSession> BackendClient::signInWithPassword(const QString& email, const QString& password) {
    const QJsonObject body{{"email", email}, {"password", password}};
    const AuthSession session = co_await tokenRequest(QStringLiteral("password"), body);
    setSession(session, AuthChangeEvent::SignedIn);
    co_return session;
}

QCoro::Task<AuthSession> BackendClient::signInWithIdToken(const QString& provider, const QString& idToken,
                                                          const QString& accessToken, const QString& nonce) {
    QJsonObject body{{"provider", provider}, {"id_token", idToken}};
    if (!accessToken.isEmpty()) body.insert("access_token", accessToken);
    if (!nonce.isEmpty()) body.insert("nonce", nonce);
    const AuthSession session = co_await tokenRequest(QStringLiteral("id_token"), body);
    setSession(session, AuthChangeEvent::SignedIn);
    co_return session;
}

QCoro::Task<AuthSession> BackendClient::refreshSession() {
    // One refresh at a time: a refresh token is good for one use only.
    if (refreshing_) {
        co_await qCoro(this, &BackendClient::refreshFinished);
        if (!session_) throw BackendError(401, QStringLiteral("session_not_found"), QStringLiteral("signed out"));
        co_return currentSessionCopy();
    }
    if (!session_ || session_->refreshToken.isEmpty())
        throw BackendError(401, QStringLiteral("session_not_found"), QStringLiteral("no session to refresh"));
    refreshing_ = true;
    const QString used = session_->refreshToken;
    // A sign-out or another sign-in while the answer is out replaces the session; the
    // answer then belongs to a session that is gone and must not come back.
    const auto replaced = [this, used] { return !session_ || session_->refreshToken != used; };
    try {
        QJsonObject body;
        body.insert(QStringLiteral("refresh_token"), used);
        const AuthSession fresh = co_await tokenRequest(QStringLiteral("refresh_token"), body);
        if (replaced()) throw BackendError(401, QStringLiteral("session_replaced"), QStringLiteral("the session changed meanwhile"));
        setSession(fresh, AuthChangeEvent::TokenRefreshed);
    } catch (const BackendError& e) {
        refreshing_ = false;
        // A refused refresh token ends the session; a network failure keeps it for a retry.
        if (e.status() >= 400 && e.status() < 500 && !replaced()) setSession(std::nullopt, AuthChangeEvent::SignedOut);
        emit refreshFinished();
        throw;
    }
    refreshing_ = false;
    emit refreshFinished();
    co_return currentSessionCopy();
}

QCoro::Task<void> BackendClient::ensureFreshSession(int marginSeconds) {
    if (!session_ || session_->expiresAt == 0 || session_->expiresAt > nowSeconds() + marginSeconds) co_return;
    try {
        co_await refreshSession();
    } catch (const BackendError& e) {
        // Without a fresh token the request still goes out; the backend answers it.
        logLine(QStringLiteral("[auth]"), QStringLiteral("refresh before request failed: ") + e.message());
    }
}

QCoro::Task<void> BackendClient::resetPasswordForEmail(const QString& email, const QString& redirectTo) {
    QString path = QStringLiteral("/auth/v1/recover");
    if (!redirectTo.isEmpty())
        path += QStringLiteral("?redirect_to=") + QString::fromUtf8(QUrl::toPercentEncoding(redirectTo));
    const QJsonObject body{{"email", email}};
    const BackendReply reply = co_await send("POST", path, jsonBytes(body));
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
}

QCoro::Task<bool> BackendClient::handleAuthLink(const QUrl& link) {
    QUrlQuery fields(link.fragment());
    if (!fields.hasQueryItem(QStringLiteral("access_token"))) fields = QUrlQuery(link.query());
    if (fields.hasQueryItem(QStringLiteral("error")) || !fields.hasQueryItem(QStringLiteral("access_token"))) co_return false;
    QJsonObject reply{{"access_token", fields.queryItemValue("access_token", QUrl::FullyDecoded)},
                      {"refresh_token", fields.queryItemValue("refresh_token", QUrl::FullyDecoded)},
                      {"expires_at", fields.queryItemValue("expires_at").toLongLong()},
                      {"expires_in", fields.queryItemValue("expires_in").toLongLong()}};
    auto session = AuthSession::fromJson(reply, nowSeconds());
    if (!session) co_return false;
    const bool recovery = fields.queryItemValue(QStringLiteral("type")) == QLatin1String("recovery");
    session_ = session;
    // The link carries no user; ask for it with the new token before anyone is told.
    try {
        session->user = co_await getUser();
    } catch (const BackendError&) {
        session_.reset();
        co_return false;
    }
    setSession(session, recovery ? AuthChangeEvent::PasswordRecovery : AuthChangeEvent::SignedIn);
    co_return true;
}

QCoro::Task<QJsonObject> BackendClient::getUser() {
    co_await ensureFreshSession();
    const BackendReply reply = co_await send("GET", QStringLiteral("/auth/v1/user"));
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
    co_return QJsonDocument::fromJson(reply.body).object();
}

QCoro::Task<QJsonObject> BackendClient::updateUser(const QJsonObject& attributes) {
    co_await ensureFreshSession();
    const BackendReply reply = co_await send("PUT", QStringLiteral("/auth/v1/user"), jsonBytes(attributes));
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
    const QJsonObject user = QJsonDocument::fromJson(reply.body).object();
    if (session_) {
        AuthSession updated = *session_;
        updated.user = user;
        setSession(updated, AuthChangeEvent::UserUpdated);
    }
    co_return user;
}

QCoro::Task<void> BackendClient::signOut() {
    const std::optional<AuthSession> ending = session_;
    // Signed out on this device first, whatever the backend answers or whether it can be
    // reached at all; the request then carries the token of the session it ends.
    setSession(std::nullopt, AuthChangeEvent::SignedOut);
    if (!ending) co_return;
    QMap<QByteArray, QByteArray> headers;
    headers.insert(QByteArrayLiteral("Authorization"), "Bearer " + ending->accessToken.toUtf8());
    try {
        // Without a scope the backend ends every session of the user, on every device.
        const BackendReply reply = co_await send("POST", QStringLiteral("/auth/v1/logout?scope=local"), {}, headers);
        if (reply.status < 200 || reply.status > 299)
            logLine(QStringLiteral("[auth]"), QStringLiteral("sign-out answered %1").arg(reply.status));
    } catch (const BackendError& e) {
        logLine(QStringLiteral("[auth]"), QStringLiteral("sign-out request failed: ") + e.message());
    }
}

void BackendClient::setSession(std::optional<AuthSession> session, AuthChangeEvent event) {
    session_ = std::move(session);
    if (store_) {
        if (session_) {
            if (!store_->save(*session_)) logLine(QStringLiteral("[auth]"), QStringLiteral("session could not be kept"));
        } else {
            store_->clear();
        }
    }
    scheduleRefresh();
    authStates_.add(AuthState{event, session_});
}

void BackendClient::scheduleRefresh() {
    refreshTimer_.stop();
    if (!session_ || session_->expiresAt == 0 || session_->refreshToken.isEmpty()) return;
    // A minute ahead of expiry; a token that lives less than two minutes halfway
    // through, so short-lived tokens are not refreshed again and again at once.
    const qint64 left = session_->expiresAt - nowSeconds();
    const qint64 due = std::max(left - 60, left / 2);
    refreshTimer_.start(static_cast<int>(std::clamp<qint64>(due, 0, 24 * 3600) * 1000));
}
