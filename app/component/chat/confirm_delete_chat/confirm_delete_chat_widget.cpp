/*
 * Asks through the app's shared confirm dialog before messages are deleted; the texts come from
 * static functions that take the language, so they can be read without opening it.
 */
#include "component/chat/confirm_delete_chat/confirm_delete_chat_widget.h"

#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"
#include "l10n/chat_page_strings.h"

// The arguments are taken by value because the coroutine uses onConfirm after it has been
// suspended.
QCoro::Task<bool> ConfirmDeleteChatWidget::show(int messageCount, int transactionCount, std::function<void()> onConfirm) {
    ConfirmDialogOptions options;
    options.message = _buildDescription(messageCount, transactionCount);
    options.cancelText = AppStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(confirmLabel(), title(messageCount), std::move(options));
    // An empty callback is allowed: the caller can act on the returned answer instead. When one is
    // given, it runs before the task completes.
    if (confirmed && onConfirm) onConfirm();
    co_return confirmed;
}

QString ConfirmDeleteChatWidget::title(int messageCount, const FFLocalizations& l) {
    return ChatPageStrings::deleteMessagesTitle(messageCount, l);
}

QString ConfirmDeleteChatWidget::_buildDescription(int messageCount, int transactionCount, const FFLocalizations& l) {
    return ChatPageStrings::deleteMessagesDescription(messageCount, transactionCount, l);
}

QString ConfirmDeleteChatWidget::confirmLabel(const FFLocalizations& l) { return ChatPageStrings::deleteMessagesConfirm(l); }
