#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "kivo/internationalization/ff_localizations.h"

// The confirmation before several transactions are deleted at once: a title, a
// description naming how many, Cancel and a red Confirm. Confirm closes the dialog
// first and then starts the action without waiting for it; Cancel changes nothing.
class ConfirmDeleteTransactionsBulkWidget {
public:
    // Completes when the dialog has closed; true when the user confirmed.
    static QCoro::Task<bool> show(int count, std::function<void()> onConfirm);

    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 transactions. This action cannot be undone."
    static QString _buildDescription(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString confirmLabel(const FFLocalizations& l = FFLocalizations::of());
};
