/*
 * Awaits the app's confirm dialog, filled with the mismatch title and body, and hands its answer
 * to the caller unchanged.
 */
#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"

#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"

QCoro::Task<bool> showCurrencyMismatchDialog() {
    ConfirmDialogOptions options;
    options.message = AppStrings::currencyMismatchBody();
    co_return co_await showAppConfirmDialog(AppStrings::continueAction(), AppStrings::currencyMismatchTitle(), options);
}
