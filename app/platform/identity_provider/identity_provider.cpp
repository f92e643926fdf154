/*
 * Signs a user in by choosing an account and trading it for tokens at the configured identity
 * provider. signIn asks chooser_ for the account, posts it as JSON and returns the two tokens of
 * the answer. Without an account it gives nullopt and sends no request; a failed transfer or a
 * status outside 200 to 299 is thrown. The default chooser takes the account from the environment.
 */
#include "platform/identity_provider/identity_provider.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <memory>
#include <qcoro/qcoronetworkreply.h>

#include "kivo/util/log.h"
#include "platform/build_settings/build_settings.h"

namespace {

IdentityProvider* installedProvider = nullptr;

// The name goes into the hash of subjectFor, so changing it would change the subjects derived with
// it.
QString providerName(IdentityProviderKind kind) {
    return kind == IdentityProviderKind::Google ? QStringLiteral("google") : QStringLiteral("apple");
}

}  // namespace

IdentityProvider::IdentityProvider() : chooser_(&IdentityProvider::accountFromEnvironment) {}

IdentityProvider& IdentityProvider::instance() {
    if (installedProvider) return *installedProvider;
    static IdentityProvider fallback;
    return fallback;
}

void IdentityProvider::install(IdentityProvider* provider) { installedProvider = provider; }

// Trimming and lower-casing give one subject for spellings that differ in case or outer spaces,
// while the provider's name in front gives the two kinds different subjects. The 24 hex digits
// kept are 96 bits of the digest.
QString IdentityProvider::subjectFor(IdentityProviderKind kind, const QString& email) {
    const QByteArray digest =
        QCryptographicHash::hash((providerName(kind) + QLatin1Char(':') + email.trimmed().toLower()).toUtf8(),
                                 QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(24));
}

QCoro::Task<std::optional<IdentityAccount>> IdentityProvider::accountFromEnvironment(IdentityProviderKind kind) {
    const QString email = qEnvironmentVariable("DOVRA_IDENTITY_ACCOUNT").trimmed();
    // A value of spaces alone is empty after trimming and closes sign-in as well.
    if (email.isEmpty()) {
        logLine(QStringLiteral("[auth]"), QStringLiteral("no identity account configured; sign-in closed"));
        co_return std::nullopt;
    }
    co_return IdentityAccount{subjectFor(kind, email), email};
}

QCoro::Task<std::optional<IdentityCredential>> IdentityProvider::signIn(IdentityProviderKind kind, QString nonce) {
    const std::optional<IdentityAccount> account = co_await chooser_(kind);
    if (!account) co_return std::nullopt;

    const BuildSettings& settings = BuildSettings::instance();
    // Built entry by entry: g++ 12 miscompiles braced initialiser lists in coroutines.
    QJsonObject body;
    body.insert(QStringLiteral("sub"), account->subject);
    body.insert(QStringLiteral("email"), account->email);
    const QString audience = kind == IdentityProviderKind::Google ? settings.googleServerClientId : settings.appleServiceId;
    // Empty values are left out, so the provider sees no key rather than an empty string.
    if (!audience.isEmpty()) body.insert("aud", audience);
    if (!nonce.isEmpty()) body.insert("nonce", nonce);

    QNetworkRequest request(QUrl(settings.effectiveIdentityProviderUrl() + QStringLiteral("/token")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Aborts a transfer that stalls for 15 seconds, so that the await below ends.
    request.setTransferTimeout(15000);
    QNetworkReply* reply = network_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    co_await reply;
    // deleteLater, because this coroutine may be resumed from the reply's own finished signal,
    // where deleting it at once would pull it from under its caller. The owner also covers the
    // throws below.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    // A missing attribute converts to 0, which means no HTTP answer came, as with a refused
    // connection.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) throw IdentityProviderError(reply->errorString().toStdString());
    // A body that is not a JSON object gives an empty object, and a missing token an empty string;
    // neither is thrown, so callers must expect empty tokens.
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    if (status < 200 || status > 299)
        throw IdentityProviderError(QStringLiteral("identity provider refused the sign-in (%1)").arg(status).toStdString());
    co_return IdentityCredential{answer.value(QStringLiteral("id_token")).toString(),
                                 answer.value(QStringLiteral("access_token")).toString()};
}
