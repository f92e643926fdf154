/*
 * Runs a confirmed deletion from the guards to the closing signals. The connection and the row's
 * id are checked first, then the busy flag goes up, the wallet's owner is checked and the
 * subclass's remove() is awaited.
 */
#include "component/category/category_form/category_delete_state.h"

#include <QPointer>

#include "component/category/category_form/category_owner_check.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/category_strings.h"
#include "services/connectivity/connectivity_service.h"

QCoro::QmlTask CategoryDeleteState::confirm() { return runConfirm(); }

QCoro::Task<bool> CategoryDeleteState::runConfirm() {
    if (deleting_ || !ensureOnline()) co_return false;
    const std::optional<qint64> id = rowId();
    if (!id) co_return false;
    // The dialog may be destroyed during either wait; members are touched afterwards only if this
    // pointer still holds.
    QPointer<CategoryDeleteState> self(this);
    deleting_ = true;
    emit deletingChanged();
    bool removed = false;
    try {
        // `self` is tested after the owner check has finished, because remove() is a virtual call
        // on this object.
        if (co_await confirmWalletOwner(walletId()) && self) {
            co_await remove(*id);
            removed = true;
        }
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[CategoryDelete]"), QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(CategoryStrings::writeFailed());
    }
    // The row may be deleted although the dialog is gone, so the real outcome is still returned.
    if (!self) co_return removed;
    deleting_ = false;
    emit deletingChanged();
    // Sent after the busy flag is down, so listeners find the dialog idle.
    if (removed) emit deleted();
    co_return removed;
}
