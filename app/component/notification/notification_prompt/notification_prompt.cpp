/*
 * Asks the notification question through the shared confirm dialog and hands its answer back
 * unchanged. The texts are looked up at each call, so the question follows the interface language
 * of that moment.
 */
#include "component/notification/notification_prompt/notification_prompt.h"

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"

QCoro::Task<bool> askToAllowNotifications() {
    const LocalizationsScope& texts = LocalizationsScope::instance();
    ConfirmDialogOptions options;
    options.cancelText = texts.getText(QStringLiteral("mjgbgvo6"));  // Don't allow
    co_return co_await showAppConfirmDialog(texts.getText(QStringLiteral("rmajjivv")),  // Allow
                                            texts.getText(QStringLiteral("xmfupvik")),  // Allow Dovra to send you notification
                                            options);
}
