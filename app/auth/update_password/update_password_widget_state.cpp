/*
 * Compares the two typed passwords, hands a matching one to the auth service and then opens the
 * home page, unless a signed-in user's update failed. The work runs in a coroutine outside the
 * class that holds the page by a QPointer, because the page may be destroyed during the wait.
 */
#include "auth/update_password/update_password_widget_state.h"

#include <QPointer>

#include "auth/sign_in_flows.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/log_firebase_event.h"

namespace {

QCoro::Task<void> setNewPassword(QPointer<QObject> page, QString password) {
    // Read before the await, as the auth state may change during it. The update gives false both
    // for a refused password and for nobody signed in, and this flag tells the two apart.
    const bool signedIn = loggedIn();
    const bool updated = co_await authManager().updatePassword(password, page);
    // A refused password has been reported; the user picks another here.
    if (signedIn && !updated) co_return;
    // Signed out, the router's redirect takes the user to the welcome page.
    if (AppRouter* router = currentRouter()) goNamedAuth(*router, QStringLiteral("HomePage"), !page.isNull());
}

}  // namespace

UpdatePasswordWidgetState::UpdatePasswordWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("UpdatePassword")}});
}

QCoro::QmlTask UpdatePasswordWidgetState::confirm() {
    if (password_ != confirmPassword_) {
        showAppSnackBar(AuthStrings::passwordsDontMatch());
        return finishedAction();
    }
    // The password is copied into the coroutine, so typing during the wait does not change what is
    // sent.
    return setNewPassword(this, password_);
}

void UpdatePasswordWidgetState::back() {
    if (AppRouter* router = currentRouter()) router->goNamed(QStringLiteral("Login"));
}
