/*
 * Passes the typed address to the auth manager for a reset e-mail, or shows a message when none
 * was typed.
 */
#include "app_pages/auth/forgot_password/forgot_password_widget_state.h"

#include "auth/sign_in_flows.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "kivo/nav/app_router.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/log_firebase_event.h"

ForgotPasswordWidgetState::ForgotPasswordWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("ForgotPassword")}});
}

QCoro::QmlTask ForgotPasswordWidgetState::sendLink() {
    // An empty address ends here without a request. The finished task lets the caller await both
    // paths in the same way.
    if (email_.isEmpty()) {
        showAppSnackBar(AuthStrings::emailRequired());
        return finishedAction();
    }
    return authManager().resetPassword(email_, this);
}

void ForgotPasswordWidgetState::back() {
    if (AppRouter* router = currentRouter()) router->safePop();
}
