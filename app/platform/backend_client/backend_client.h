#pragma once

#include "kivo/util/stream.h"
#include "platform/backend_client/auth_session.h"
#include "platform/backend_client/postgrest_query.h"
#include "platform/backend_client/session_store.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

// One HTTP reply, read whole.
struct BackendReply {
    int status = 0;
    QMap<QString, QString> headers;  // names in lower case
    QByteArray body;
};

// The client of the hosted backend's HTTP interfaces: REST ("/rest/v1"), auth
// ("/auth/v1"), storage ("/storage/v1") and functions ("/functions/v1"). Every request
// carries the project key, the "X-Client-Info" header and the signed-in user's access
// token, refreshed first when it is about to run out.
class QHttpMultiPart;
class QNetworkReply;

class BackendClient : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString url;  // the project's base address
        QString anonKey;
        QString clientInfo;
        QString sessionFile;  // empty: sessions are kept in memory only
    };

    explicit BackendClient(Options options, QObject* parent = nullptr);
    ~BackendClient() override;

    const QString& url() const { return options_.url; }
    const QString& anonKey() const { return options_.anonKey; }

    // REST
    PostgrestQuery from(const QString& relation) { return PostgrestQuery(this, relation); }
    // Rows as a list, one object, or null when the request asks for nothing back.
    QCoro::Task<QJsonValue> execute(PostgrestQuery query);
    // The same request with the given access token, whoever is signed in now, and no
    // refresh first: for work bound to one user's session.
    QCoro::Task<QJsonValue> executeAs(PostgrestQuery query, QString accessToken);
    QCoro::Task<QJsonValue> rpc(const QString& name, const QJsonObject& params = {});

    // Storage
    // Uploads without replacing an existing object unless `upsert`.
    QCoro::Task<void> uploadObject(const QString& bucket, const QString& path, const QByteArray& bytes,
                                   const QString& cacheControl = QStringLiteral("3600"), bool upsert = false);
    QString publicUrl(const QString& bucket, const QString& path) const;

    // Auth
    std::optional<AuthSession> currentSession() const { return session_; }
    Stream<AuthState> onAuthStateChange() const { return authStates_.stream(); }
    QCoro::Task<AuthSession> signUp(const QString& email, const QString& password, const QJsonObject& data = {});
    QCoro::Task<AuthSession> signInWithPassword(const QString& email, const QString& password);
    // provider "google" (id token and access token) or "apple" (id token and raw nonce).
    QCoro::Task<AuthSession> signInWithIdToken(const QString& provider, const QString& idToken,
                                               const QString& accessToken = {}, const QString& nonce = {});
    QCoro::Task<AuthSession> refreshSession();
    QCoro::Task<void> resetPasswordForEmail(const QString& email, const QString& redirectTo = {});
    // A sign-in or recovery link ("...#access_token=..&refresh_token=..&type=recovery").
    // True when it carried a session, which becomes the current one.
    QCoro::Task<bool> handleAuthLink(const QUrl& link);
    QCoro::Task<QJsonObject> getUser();
    QCoro::Task<QJsonObject> updateUser(const QJsonObject& attributes);
    // Ends this device's session: signed out here at once (the stored session removed and
    // the change announced), then the backend is told to end this session alone. An
    // answer that the session is gone already, or no answer, is only logged.
    QCoro::Task<void> signOut();

    // The access token of the current session, the one reader of it: none without a
    // session. Requests go out with it, else with the project key.
    std::optional<QString> accessToken() const;
    // Refreshes the session first when it runs out within `marginSeconds`.
    QCoro::Task<void> ensureFreshSession(int marginSeconds = 30);

    // A raw request to a path below the base address ("/functions/v1/x").
    QCoro::Task<BackendReply> send(const QByteArray& method, const QString& path, const QByteArray& body = {},
                                   QMap<QByteArray, QByteArray> headers = {}, int timeoutMs = 0);

    // The process's one way onto the network: a request exactly as given (any address,
    // no header added), its reply read whole. A request that gets no answer throws a
    // BackendError with status 0. The multipart body is taken over.
    QCoro::Task<BackendReply> exchange(QNetworkRequest request, QByteArray method, QByteArray body);
    QCoro::Task<BackendReply> exchange(QNetworkRequest request, QByteArray method, QHttpMultiPart* multipart);
    // The same, for a reply read as it arrives: handed over once its status and headers
    // are in (or it failed), without a time limit. The reply belongs to the caller; it
    // goes when this client goes.
    QCoro::Task<QNetworkReply*> openStreamed(QNetworkRequest request, QByteArray method, QByteArray body);

signals:
    void refreshFinished();
    // A request got no answer at all: the server is gone or the link dropped.
    void requestUnanswered();

private:
    QCoro::Task<AuthSession> tokenRequest(const QString& grant, const QJsonObject& body);
    void setSession(std::optional<AuthSession> session, AuthChangeEvent event);
    void noteIfUnanswered(QNetworkReply* reply);
    void scheduleRefresh();
    // A copy for a co_return: QCoro moves from a non-const lvalue that is co_returned,
    // which would empty the kept session.
    AuthSession currentSessionCopy() const { return *session_; }

    Options options_;
    QNetworkAccessManager network_;
    std::optional<SessionStore> store_;
    std::optional<AuthSession> session_;
    StreamController<AuthState> authStates_{{.broadcast = true, .replayLatest = true}};
    QTimer refreshTimer_;
    bool refreshing_ = false;
};
