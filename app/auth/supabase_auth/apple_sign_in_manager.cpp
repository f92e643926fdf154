/*
 * Runs the Apple sign-in in two steps, first the system's sheet and then the backend, tied
 * together by a one-time nonce made afresh for each attempt.
 */
#include "auth/supabase_auth/apple_sign_in_manager.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "backend/supabase/supa_flow.h"
#include "platform/backend_client/backend_error.h"
#include "platform/identity_provider/identity_provider.h"

QString AppleSignInManager::generateRawNonce() {
    // Four 32-bit words make the 16 bytes of the nonce.
    quint32 words[4];
    // The system generator reads the kernel's secure source.
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

QString AppleSignInManager::sha256OfNonce(const QString& rawNonce) {
    return QString::fromLatin1(QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QCoro::Task<std::optional<QJsonObject>> AppleSignInManager::signIn() {
    // Kept for the whole attempt, because the backend must get the very value whose hash went to
    // the sheet; generating it again would break the match.
    const QString rawNonce = generateRawNonce();
    const std::optional<IdentityCredential> credential =
        co_await IdentityProvider::instance().signIn(IdentityProviderKind::Apple, sha256OfNonce(rawNonce));
    // A closed sheet ends quietly with no value, whereas a credential without a token throws to
    // the caller.
    if (!credential) co_return std::nullopt;
    if (credential->idToken.isEmpty())
        throw BackendError(400, QStringLiteral("no_id_token"), QStringLiteral("Could not find ID Token from generated credential."));
    const AuthSession session =
        co_await SupaFlow::client().signInWithIdToken(QStringLiteral("apple"), credential->idToken, QString(), rawNonce);
    co_return session.user;
}
