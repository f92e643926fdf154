/*
 * Runs the sign-up page: it checks the two passwords locally, then hands over to the flows of
 * sign_in_flows.h, passing itself along. The way to the log-in page goes through the router
 * instead.
 */
#include "auth/create_account/create_account_widget_state.h"

#include "auth/sign_in_flows.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/log_firebase_event.h"

CreateAccountWidgetState::CreateAccountWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateAccount")}});
}

QCoro::QmlTask CreateAccountWidgetState::createAccount() {
    prepareAuthEvent();
    // Compared before the flow starts, so a mismatch shows a message and no sign-up is run.
    if (password_ != confirmPassword_) {
        showAppSnackBar(AuthStrings::passwordsDontMatch());
        return finishedAction();
    }
    return runEmailSignUp(this, email_, password_);
}

QCoro::QmlTask CreateAccountWidgetState::continueWithGoogle() { return runSocialSignIn(this, SocialProvider::Google); }

QCoro::QmlTask CreateAccountWidgetState::continueWithApple() { return runSocialSignIn(this, SocialProvider::Apple); }

void CreateAccountWidgetState::openLogin() {
    // Without a current router the call does nothing.
    if (AppRouter* router = currentRouter()) router->goNamed(QStringLiteral("Login"));
}
