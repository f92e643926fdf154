#pragma once

#include <QJsonObject>
#include <functional>
#include <optional>

#include "auth/auth_manager.h"

// The one sign-in service of the process: e-mail and password, Google and Apple
// sign-ins, sign-up, the password reset and update, and sign-out. Reports outcomes
// with the app message in fixed English texts.
class SupabaseAuthManager : public AuthManager {
public:
    // Gives the backend user, or none when nobody was signed in and nothing failed.
    using SignInFunc = std::function<QCoro::Task<std::optional<QJsonObject>>()>;

    static SupabaseAuthManager& instance();

    QCoro::Task<SupabaseUserPtr> signInWithEmail(QPointer<QObject> context, QString email, QString password) override;
    QCoro::Task<SupabaseUserPtr> createAccountWithEmail(QPointer<QObject> context, QString email,
                                                        QString password) override;
    QCoro::Task<SupabaseUserPtr> signInWithGoogle(QPointer<QObject> context) override;
    QCoro::Task<SupabaseUserPtr> signInWithApple(QPointer<QObject> context) override;

    QCoro::Task<void> resetPassword(QString email, QPointer<QObject> context) override;
    QCoro::Task<bool> updatePassword(QString newPassword, QPointer<QObject> context) override;
    QCoro::Task<void> signOut() override;

    // The frame of every sign-in: runs the function, makes the new current user and
    // tells the router, or reports the failure.
    QCoro::Task<SupabaseUserPtr> signInOrCreateAccount(QPointer<QObject> context, SignInFunc signInFunc);
};

// The page-facing name of the service.
inline SupabaseAuthManager& authManager() { return SupabaseAuthManager::instance(); }
