/*
 * Backs the log-in page: it holds the typed fields and the show-password flag, and hands each
 * sign-in to the shared flows, which do their own navigation.
 */
#include "auth/login/login_widget_state.h"

#include "auth/sign_in_flows.h"
#include "kivo/nav/app_router.h"
#include "platform/analytics/log_firebase_event.h"

LoginWidgetState::LoginWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Login")}});
}

void LoginWidgetState::setPasswordVisibility(bool visible) {
    // Without this check, setting the same value again would still notify the bindings.
    if (visible == passwordVisibility_) return;
    passwordVisibility_ = visible;
    emit visibilityChanged();
}

// The flow takes both strings by value, so typing while it waits does not alter the attempt.
QCoro::QmlTask LoginWidgetState::logIn() { return runEmailSignIn(this, email_, password_); }

QCoro::QmlTask LoginWidgetState::continueWithGoogle() { return runSocialSignIn(this, SocialProvider::Google); }

QCoro::QmlTask LoginWidgetState::continueWithApple() { return runSocialSignIn(this, SocialProvider::Apple); }

void LoginWidgetState::openForgotPassword() {
    // Does nothing while no router is on screen.
    if (AppRouter* router = currentRouter()) router->pushNamed(QStringLiteral("ForgotPassword"));
}

void LoginWidgetState::openCreateAccount() {
    if (AppRouter* router = currentRouter()) router->goNamed(QStringLiteral("CreateAccount"));
}
