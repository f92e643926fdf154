/*
 * Asks the repository whether the signed-in user owns the wallet and tells the user when the
 * answer is no or cannot be had. Callers get false in both cases, with the message already shown,
 * and need add none.
 */
#include "component/category/category_form/category_owner_check.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/category_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

QCoro::Task<bool> confirmWalletOwner(qint64 walletId) {
    bool owner = false;
    try {
        // The await stays inside the try block so that a failed request becomes false instead of
        // an exception in the caller.
        owner = co_await RepositoryRegistry::instance().category().isWalletOwner(walletId, signedInUserId());
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[CategoryForm]"), QStringLiteral("owner check failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(CategoryStrings::writeFailed());
        co_return false;
    }
    // The notice is awaited before false is returned, so a caller's busy flag stays up until then.
    if (!owner)
        co_await showAppNoticeDialog(CategoryStrings::notOwnerNotice(), QString(), CategoryStrings::noticeButton());
    co_return owner;
}
