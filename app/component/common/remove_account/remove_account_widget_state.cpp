/*
 * Deletes the account in a coroutine that can outlast the sheet that started it. It gets a token,
 * calls the backend and, only if that succeeds, closes the sheet, signs out, removes the local
 * copy and opens the welcome page.
 */
#include "component/common/remove_account/remove_account_widget_state.h"

#include <QPointer>

#include "auth/account_deletion.h"
#include "auth/sign_in_flows.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "backend/api_requests/api_calls.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/presenter/app_presenter.h"
#include "services/connectivity/connectivity_service.h"
#include "l10n/auth_strings.h"

namespace {

QCoro::Task<void> deleteAccount(QPointer<RemoveAccountWidgetState> sheet) {
    // Taken before any wait: the sheet may be gone by the time they are used.
    const QPointer<AppRouter> router = currentRouter();
    const QString success = RemoveAccountWidgetState::successMessage();
    const QString failure = RemoveAccountWidgetState::failureMessage();
    // Read while the user is still signed in, because the local cleanup that needs it runs after
    // the sign-out.
    const QString userId = signedInUserId();

    const QString token = co_await accountDeletionToken();
    const ApiCallResponse response = co_await DeleteAccountCall::call(token);
    // A failed call ends here before the sign-out and the cleanup: the sheet is not asked to
    // close, and the user can confirm again.
    if (!response.succeeded()) {
        showAppSnackBar(failure, 4000);
        co_return;
    }
    // A sheet destroyed during the waits leaves a null pointer here, and the remaining steps still
    // run.
    if (sheet) emit sheet->closeRequested();
    prepareAuthEvent();
    co_await authManager().signOut();
    co_await removeDeletedAccountsLocalCopy(userId);
    clearRedirectLocation();
    if (router) router->goNamed(QStringLiteral("Welcome"));
    showAppSnackBar(success, 4000);
}

}  // namespace

RemoveAccountWidgetState::RemoveAccountWidgetState(QObject* parent)
    : QObject(parent),
      model_(createModel<RemoveAccountModel>(ModelContext(), [] { return std::make_shared<RemoveAccountModel>(); })) {}

RemoveAccountWidgetState::~RemoveAccountWidgetState() { model_->maybeDispose(); }

QCoro::QmlTask RemoveAccountWidgetState::confirm() {
    // When this check fails the deletion is never started, and QML gets a finished task instead.
    if (!ensureOnline()) return finishedAction();
    return deleteAccount(this);
}

QString RemoveAccountWidgetState::successMessage() { return AuthStrings::accountDeleted(); }

QString RemoveAccountWidgetState::failureMessage() { return AuthStrings::accountNotDeleted(); }
