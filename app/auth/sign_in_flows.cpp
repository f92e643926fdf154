#include "auth/sign_in_flows.h"

#include "auth/profile_row_guard.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/log.h"
#include "platform/analytics/dovra_meta.h"
#include "services/onboarding_run/onboarding_run.h"

namespace {

void goAfterSignIn(const QPointer<QObject>& page, const QString& routeName, const AppRouter::Query& query = {}) {
    if (AppRouter* router = currentRouter()) goNamedAuth(*router, routeName, !page.isNull(), query);
}

// Onboarding's pre-filled name (always empty: names are not carried); Apple starts
// after the name step, without a way back to it.
AppRouter::Query googleOnboardingQuery() { return {{QStringLiteral("prefilledName"), currentUserDisplayName()}}; }
AppRouter::Query appleOnboardingQuery() {
    return {{QStringLiteral("profileName"), currentUserDisplayName()}, {QStringLiteral("showBack"), QStringLiteral("false")}};
}

// The profile check, or none when it failed (logged).
QCoro::Task<std::optional<bool>> tryEnsureProfileRow(bool withEmptyName) {
    try {
        co_return co_await ensureProfileRow(withEmptyName);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[auth]"), QStringLiteral("profile check failed: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

}  // namespace

QCoro::Task<void> finishedAction() { co_return; }

AppRouter* currentRouter() { return appNavigatorKey().currentRouter(); }

QCoro::Task<void> runEmailSignIn(QPointer<QObject> page, QString email, QString password) {
    prepareAuthEvent();
    const SupabaseUserPtr user = co_await authManager().signInWithEmail(page, email, password);
    if (!user) co_return;
    // A failed check does not hold the user back; the next sign-in tries again.
    const std::optional<bool> unfinishedSignUp = co_await tryEnsureProfileRow(false);
    if (unfinishedSignUp.value_or(false)) {
        OnboardingRun::instance().entered();
        goAfterSignIn(page, QStringLiteral("OnBoarding1"));
    } else {
        goAfterSignIn(page, QStringLiteral("HomePage"));
    }
}

QCoro::Task<void> runEmailSignUp(QPointer<QObject> page, QString email, QString password) {
    const SupabaseUserPtr user = co_await authManager().createAccountWithEmail(page, email, password);
    if (!user) co_return;
    // Without its profile row the sign-up is not finished: the page stays, and the
    // next sign-in completes it.
    const std::optional<bool> checked = co_await tryEnsureProfileRow(false);
    if (!checked) co_return;
    DovraMeta::trackSignUp();
    OnboardingRun::instance().signedUp();
    goAfterSignIn(page, QStringLiteral("OnBoarding1"));
}

QCoro::Task<void> runSocialSignIn(QPointer<QObject> page, SocialProvider provider) {
    prepareAuthEvent();
    const bool apple = provider == SocialProvider::Apple;
    SupabaseUserPtr user;
    if (apple) {
        user = co_await authManager().signInWithApple(page);
    } else {
        user = co_await authManager().signInWithGoogle(page);
    }
    if (!user) co_return;
    std::optional<bool> newUser = co_await tryEnsureProfileRow(apple);
    // Without the profile check the page stays; the next sign-in runs it again.
    if (!newUser) co_return;
    if (!*newUser) {
        goAfterSignIn(page, QStringLiteral("HomePage"));
        co_return;
    }
    DovraMeta::trackSignUp();
    OnboardingRun::instance().signedUp();
    if (apple) {
        goAfterSignIn(page, QStringLiteral("OnBoarding2"), appleOnboardingQuery());
    } else {
        goAfterSignIn(page, QStringLiteral("OnBoarding1"), googleOnboardingQuery());
    }
}
