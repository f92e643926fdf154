/*
 * Sends the e-mail, Google and Apple sign-ins and the sign-up through one frame,
 * signInOrCreateAccount, which differs between them only in the function it is given. The frame
 * turns each outcome into a user pointer, null for a failure as well as for a sign-in that was
 * given up, so callers learn the reason only from the app message. The password calls turn backend
 * errors into messages, while other exceptions pass to their caller.
 */
#include "auth/supabase_auth/supabase_auth_manager.h"

#include "auth/auth_error_text.h"
#include "auth/supabase_auth/apple_sign_in_manager.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/email_sign_in_manager.h"
#include "auth/supabase_auth/google_sign_in_manager.h"
#include "backend/supabase/supa_flow.h"
#include "kivo/nav/app_state_notifier.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/backend_client/backend_error.h"
#include "platform/build_settings/build_settings.h"
#include "services/push_notifications/push_notification_service.h"
#include "services/widget_data_sync/widget_data_sync.h"

namespace {

const QString kTag = QStringLiteral("[auth]");

}  // namespace

SupabaseAuthManager& SupabaseAuthManager::instance() {
    static SupabaseAuthManager manager;
    return manager;
}

QCoro::Task<SupabaseUserPtr> SupabaseAuthManager::signInOrCreateAccount(QPointer<QObject> context,
                                                                       SignInFunc signInFunc) {
    std::optional<QJsonObject> user;
    try {
        user = co_await signInFunc();
    } catch (const BackendError& e) {
        // Shown even when the page is gone, unlike the general message below, which needs a live
        // context.
        showAppSnackBar(authErrorText(e));
        co_return SupabaseUserPtr{};
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // A text with "cancel" in it, in upper or lower case, such as "Cancelled by user", ends
        // quietly with no message and no crash report.
        if (text.toLower().contains(QLatin1String("cancel"))) co_return SupabaseUserPtr{};
        CrashReporter::recordError(text, QString(), QStringLiteral("social/email sign-in failed"));
        if (context) showAppSnackBar(AuthStrings::signInIncomplete());
        co_return SupabaseUserPtr{};
    }
    // None is not a failure: a closed Google chooser or a sign-up that gave no session ends here,
    // with the current user and the router left as they were.
    if (!user) co_return SupabaseUserPtr{};
    auto signedIn = std::make_shared<DovraMoneyTrackerSupabaseUser>(std::move(user));
    // The current user is set before the router is told, so code that runs on the router's update
    // already finds the new one.
    setCurrentUser(signedIn);
    AppStateNotifier::instance().update(signedIn->signInState());
    co_return signedIn;
}

QCoro::Task<SupabaseUserPtr> SupabaseAuthManager::signInWithEmail(QPointer<QObject> context, QString email,
                                                                 QString password) {
    // The lambda only starts the task and is no coroutine itself: both strings are copied into the
    // called coroutine's own parameters, so the running task does not lean on the captures.
    SignInFunc func = [email, password] { return EmailSignInManager::signIn(email, password); };
    co_return co_await signInOrCreateAccount(context, std::move(func));
}

QCoro::Task<SupabaseUserPtr> SupabaseAuthManager::createAccountWithEmail(QPointer<QObject> context, QString email,
                                                                        QString password) {
    SignInFunc func = [email, password] { return EmailSignInManager::createAccount(email, password); };
    co_return co_await signInOrCreateAccount(context, std::move(func));
}

QCoro::Task<SupabaseUserPtr> SupabaseAuthManager::signInWithGoogle(QPointer<QObject> context) {
    co_return co_await signInOrCreateAccount(context, &GoogleSignInManager::signIn);
}

QCoro::Task<SupabaseUserPtr> SupabaseAuthManager::signInWithApple(QPointer<QObject> context) {
    co_return co_await signInOrCreateAccount(context, &AppleSignInManager::signIn);
}

QCoro::Task<void> SupabaseAuthManager::resetPassword(QString email, QPointer<QObject>) {
    try {
        co_await SupaFlow::client().resetPasswordForEmail(email, BuildSettings::instance().passwordResetRedirectUrl());
    } catch (const BackendError& e) {
        showAppSnackBar(authErrorText(e));
        co_return;
    }
    showAppSnackBar(AuthStrings::passwordResetEmailSent());
}

QCoro::Task<bool> SupabaseAuthManager::updatePassword(QString newPassword, QPointer<QObject>) {
    // This shared pointer keeps the user object alive through the await below, even if a new auth
    // state replaces the current user meanwhile.
    const SupabaseUserPtr user = currentUser();
    if (!loggedIn() || !user) {
        logLine(kTag, QStringLiteral("Error: update password attempted with no logged in user!"));
        co_return false;
    }
    try {
        co_await user->updatePassword(newPassword);
    } catch (const BackendError& e) {
        showAppSnackBar(authErrorText(e));
        co_return false;
    }
    showAppSnackBar(AuthStrings::passwordUpdated());
    co_return true;
}

QCoro::Task<void> SupabaseAuthManager::signOut() {
    // The widgets show nothing of the user who leaves.
    WidgetDataSync::instance().clearWidgetData();
    // The push token goes while the session can still prove whose it is; bounded, and
    // it never fails.
    co_await PushNotificationService::instance().unregister();
    // The session ends last, since the step before it needs the session. An exception here passes
    // to the caller, with the widget data already cleared.
    co_await SupaFlow::client().signOut();
}
