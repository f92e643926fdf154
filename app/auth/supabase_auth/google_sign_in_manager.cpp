/*
 * Asks the platform's identity provider for a Google credential, then trades its id token for a
 * backend session and hands back that session's user. The provider is asked once per sign-in and
 * only the exchange is repeated, so a brief network failure there does not make the user choose an
 * account again. Failures leave as exceptions.
 */
#include "auth/supabase_auth/google_sign_in_manager.h"

#include "backend/supabase/supa_flow.h"
#include "kivo/util/async.h"
#include "platform/backend_client/backend_error.h"
#include "platform/identity_provider/identity_provider.h"

bool GoogleSignInManager::isTransientNetworkError(const std::exception& error) {
    // The signs must be lower case, because the error's text is lowered before the search:
    // "Connection reset by peer" matches through "connection reset".
    static const QStringList kSigns{
        QStringLiteral("socketexception"),        QStringLiteral("failed host lookup"),
        QStringLiteral("network is unreachable"), QStringLiteral("connection failed"),
        QStringLiteral("connection closed"),      QStringLiteral("connection reset"),
        QStringLiteral("connection refused"),     QStringLiteral("timed out"),
        QStringLiteral("timeout")};
    const QString text = QString::fromUtf8(error.what()).toLower();
    for (const QString& sign : kSigns)
        if (text.contains(sign)) return true;
    return false;
}

QCoro::Task<QJsonObject> GoogleSignInManager::exchangeTokenWithRetry(QString accessToken, QString idToken) {
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            const AuthSession session =
                co_await SupaFlow::client().signInWithIdToken(QStringLiteral("google"), idToken, accessToken);
            co_return session.user;
        } catch (const BackendError&) {
            // A backend error leaves whatever its text says, so one that mentions a timeout is not
            // retried.
            throw;
        } catch (const std::exception& e) {
            // Tested before the wait, so a third failure is rethrown at once instead of after
            // another 1200 ms.
            if (attempt >= kAttempts || !isTransientNetworkError(e)) throw;
        }
        // The wait stands after the handlers because co_await is not allowed inside a catch block.
        co_await delayMs(attempt * 400);
    }
}

QCoro::Task<std::optional<QJsonObject>> GoogleSignInManager::signIn() {
    IdentityProvider& provider = IdentityProvider::instance();
    try {
        co_await provider.signOut();
    } catch (...) {
        // Only there to make the chooser show again.
    }
    const std::optional<IdentityCredential> credential =
        co_await provider.signIn(IdentityProviderKind::Google, QString());
    if (!credential) co_return std::nullopt;
    // The provider here issues no access token of its own; the backend needs the id
    // token only, so only its absence is a failure.
    if (credential->idToken.isEmpty()) throw IdentityProviderError("No ID Token found.");
    co_return co_await exchangeTokenWithRetry(credential->accessToken, credential->idToken);
}
