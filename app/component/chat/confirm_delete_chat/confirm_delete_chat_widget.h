#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "kivo/internationalization/ff_localizations.h"

// The confirmation before chat messages are deleted: a title, a description naming
// how many messages and how many of their transactions go, Cancel and a red Confirm.
// Confirm closes the dialog first and then starts the deletion without waiting for it.
class ConfirmDeleteChatWidget {
public:
    // Completes when the dialog has closed; true when the user confirmed.
    static QCoro::Task<bool> show(int messageCount, int transactionCount, std::function<void()> onConfirm);

    static QString title(int messageCount, const FFLocalizations& l = FFLocalizations::of());
    static QString _buildDescription(int messageCount, int transactionCount,
                                     const FFLocalizations& l = FFLocalizations::of());
    static QString confirmLabel(const FFLocalizations& l = FFLocalizations::of());
};
