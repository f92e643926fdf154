/*
 * Builds the bulk delete confirmation from localized texts, shows it and runs the caller's action
 * if the user agrees. The count only goes into the description; which transactions are deleted is
 * up to the action.
 */
#include "component/transactions/confirm_delete_transactions_bulk/confirm_delete_transactions_bulk_widget.h"

#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"
#include "l10n/transactions_strings.h"

QCoro::Task<bool> ConfirmDeleteTransactionsBulkWidget::show(int count, std::function<void()> onConfirm) {
    ConfirmDialogOptions options;
    options.message = _buildDescription(count);
    options.cancelText = AppStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(confirmLabel(), title(), std::move(options));
    // An empty onConfirm is allowed: the caller then acts on the returned result alone.
    if (confirmed && onConfirm) onConfirm();
    co_return confirmed;
}

QString ConfirmDeleteTransactionsBulkWidget::title(const FFLocalizations& l) {
    return TransactionStrings::deleteTransactionsTitle(l);
}

QString ConfirmDeleteTransactionsBulkWidget::_buildDescription(int count, const FFLocalizations& l) {
    return TransactionStrings::deleteTransactionsDescription(count, l);
}

QString ConfirmDeleteTransactionsBulkWidget::confirmLabel(const FFLocalizations& l) {
    return TransactionStrings::deleteTransactionsConfirm(l);
}
