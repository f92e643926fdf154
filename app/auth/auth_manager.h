#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include "auth/supabase_auth/supabase_user_provider.h"

// What pages may ask of the sign-in service. `context` is the calling page: a message
// that needs the page still shown is skipped once it is gone.
class AuthManager {
public:
    virtual ~AuthManager() = default;

    // Each gives the new current user, or null when nothing was signed in (the user
    // closed a sheet, the attempt failed and was reported).
    virtual QCoro::Task<SupabaseUserPtr> signInWithEmail(QPointer<QObject> context, QString email, QString password) = 0;
    virtual QCoro::Task<SupabaseUserPtr> createAccountWithEmail(QPointer<QObject> context, QString email,
                                                                QString password) = 0;
    virtual QCoro::Task<SupabaseUserPtr> signInWithGoogle(QPointer<QObject> context) = 0;
    virtual QCoro::Task<SupabaseUserPtr> signInWithApple(QPointer<QObject> context) = 0;

    virtual QCoro::Task<void> resetPassword(QString email, QPointer<QObject> context) = 0;
    // True when the backend took the new password.
    virtual QCoro::Task<bool> updatePassword(QString newPassword, QPointer<QObject> context) = 0;
    virtual QCoro::Task<void> signOut() = 0;
};
