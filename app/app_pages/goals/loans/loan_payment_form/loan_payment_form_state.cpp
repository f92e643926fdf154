/*
 * Adds the loan's direction, the wallet choice and a currency question to the repayment form.
 * loadWallets fills the wallet list and the choice, and confirmLeg later compares that wallet's
 * currency with the loan's.
 */
#include "app_pages/goals/loans/loan_payment_form/loan_payment_form_state.h"

#include <QPointer>

#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "repositories/loan_rules.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

}  // namespace

bool LoanPaymentFormState::lent() const { return isLoanLent(loanRow().direction()); }

QCoro::Task<void> LoanPaymentFormState::loadWallets() {
    QPointer<LoanPaymentFormState> self(this);
    try {
        const QVariantList wallets = co_await queryActiveWalletMaps();
        if (!self) co_return;
        // The list is stored before walletCode is called, which gets only an id to go by. With no
        // first choice, the chosen id and code are both empty.
        setAvailableWallet(wallets);
        const std::optional<qint64> first = firstChoice(wallets);
        setChosenWallet(first, first ? walletCode(*first) : QString());
    } catch (const std::exception& e) {
        // "No wallets available." then, nothing chosen.
        logLine(logTag(), QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QString LoanPaymentFormState::failedSaveLead() const { return text("common.save_failed"); }

// Only when both currencies are known and differ exactly.
QCoro::Task<bool> LoanPaymentFormState::confirmLeg(double) {
    // True lets the save go on; with no wallet involved there is nothing to ask.
    if (!showsWallets() || !chosenWalletId()) co_return true;
    const QString walletCurrency = chosenWalletCode();
    const QString loanCurrency = goalCode();
    // USD against USD, or an unknown code on either side, passes without a question; a EUR wallet
    // for a USD loan brings up the dialog, whose answer becomes the result.
    if (walletCurrency.isEmpty() || loanCurrency.isEmpty() || walletCurrency == loanCurrency) co_return true;
    ConfirmDialogOptions options;
    options.message = text("loan_payment_form.currency_mismatch_message");
    options.cancelText = text("loans.cancel");
    const QString confirm = text("loan_payment_form.continue");
    const QString title = text("loan_payment_form.currency_mismatch_title");
    co_return co_await showAppConfirmDialog(confirm, title, options);
}
