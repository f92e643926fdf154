/*
 * Both calls return only the user from the backend's session; a failed sign-in throws to the
 * caller, while a sign-up without a usable session ends as none.
 */
#include "auth/supabase_auth/email_sign_in_manager.h"

#include "backend/supabase/supa_flow.h"
#include "platform/backend_client/backend_error.h"

QCoro::Task<std::optional<QJsonObject>> EmailSignInManager::signIn(QString email, QString password) {
    const AuthSession session = co_await SupaFlow::client().signInWithPassword(email, password);
    co_return session.user;
}

QCoro::Task<std::optional<QJsonObject>> EmailSignInManager::createAccount(QString email, QString password) {
    std::optional<AuthSession> session;
    try {
        session = co_await SupaFlow::client().signUp(email, password);
    } catch (const BackendError& e) {
        if (e.code() != QLatin1String("no_session")) throw;
    }
    if (!session) co_return std::nullopt;
    const QJsonValue lastSignIn = session->user.value(QStringLiteral("last_sign_in_at"));
    // A missing, null or empty time counts as not signed in, even when a session came back.
    if (!lastSignIn.isString() || lastSignIn.toString().isEmpty()) co_return std::nullopt;
    co_return session->user;
}
