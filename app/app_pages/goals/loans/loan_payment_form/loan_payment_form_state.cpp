#include "app_pages/goals/loans/loan_payment_form/loan_payment_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "repositories/loan_rules.h"

namespace {

const QString kTag = QStringLiteral("[LoanPaymentForm]");

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

}  // namespace

LoanPaymentFormState::LoanPaymentFormState(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!itemError_.isEmpty()) {
            itemError_ = text("loan_payment_form.item_empty");
            emit errorsChanged();
        }
    });
}

void LoanPaymentFormState::setLoan(const QVariantMap& row) {
    loan_ = LoanWithTotalRow(QJsonObject::fromVariantMap(row));
    emit fieldsChanged();
}

bool LoanPaymentFormState::lent() const { return isLoanLent(loan_.direction()); }

void LoanPaymentFormState::setItemText(const QString& t) {
    if (t == itemText_) return;
    setItemTextQuietly(t);
    // Checked as the user edits it; blanks count as a note.
    const QString error = t.isEmpty() ? text("loan_payment_form.item_empty") : QString();
    if (error == itemError_) return;
    itemError_ = error;
    emit errorsChanged();
}

void LoanPaymentFormState::setItemTextQuietly(const QString& t) {
    itemText_ = t;
    emit fieldsChanged();
}

void LoanPaymentFormState::amountEdited(const QString& plainText) { setTypedAmount(plainText); }

QString LoanPaymentFormState::dateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), chosenDate_, FFLocalizations::of().languageCode());
}

void LoanPaymentFormState::setChosenDate(const QDateTime& date) {
    chosenDate_ = date;
    emit fieldsChanged();
}

void LoanPaymentFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) setChosenDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

QVariantList LoanPaymentFormState::walletChips() const { return walletChipsOf(wallets_, chosenWalletId_); }

QString LoanPaymentFormState::walletCode(qint64 walletId) const {
    for (const QVariant& entry : wallets_) {
        const QVariantMap wallet = entry.toMap();
        if (wallet.value(QStringLiteral("id")).toLongLong() == walletId)
            return wallet.value(QStringLiteral("currency_code")).toString();
    }
    return QString();
}

void LoanPaymentFormState::chooseWallet(qint64 walletId) {
    chosenWalletId_ = walletId;
    emit fieldsChanged();
}

QCoro::Task<void> LoanPaymentFormState::loadWallets() {
    QPointer<LoanPaymentFormState> self(this);
    try {
        const QVariantList wallets = co_await queryActiveWalletMaps();
        if (!self) co_return;
        wallets_ = wallets;
        chosenWalletId_ = firstChoice(wallets);
        emit fieldsChanged();
    } catch (const std::exception& e) {
        // "No wallets available." then, nothing chosen.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

// Only when both currencies are known and differ exactly.
QCoro::Task<bool> LoanPaymentFormState::confirmOtherCurrency() {
    if (!showsWallets() || !chosenWalletId_) co_return true;
    const QString walletCurrency = walletCode(*chosenWalletId_);
    const QString loanCurrency = loan_.currencyCode().value_or(QString());
    if (walletCurrency.isEmpty() || loanCurrency.isEmpty() || walletCurrency == loanCurrency) co_return true;
    ConfirmDialogOptions options;
    options.message = text("loan_payment_form.currency_mismatch_message");
    options.cancelText = text("loans.cancel");
    const QString confirm = text("loan_payment_form.continue");
    const QString title = text("loan_payment_form.currency_mismatch_title");
    co_return co_await showAppConfirmDialog(confirm, title, options);
}

QCoro::QmlTask LoanPaymentFormState::saveTask() { return runSave(); }

QCoro::Task<bool> LoanPaymentFormState::runSave() {
    if (saving_ || !canSave()) co_return false;
    if (itemText_.isEmpty()) {
        itemError_ = text("loan_payment_form.item_empty");
        emit errorsChanged();
        co_return false;
    }
    const double amount = typedAmount();
    if (amount <= 0) {
        showAppSnackBar(text("loans.amount_empty"));
        co_return false;
    }
    QPointer<LoanPaymentFormState> self(this);
    const bool mayGoOn = co_await confirmOtherCurrency();
    if (!mayGoOn || !self) co_return false;
    saving_ = true;
    emit savingChanged();
    bool written = true;
    try {
        Values values{itemText_, amount, supaSerialize(chosenDate_).toString()};
        co_await write(std::move(values));
    } catch (const std::exception& e) {
        reportFailedWriteWithReason(kTag, QStringLiteral("save"), e, text("common.save_failed"));
        written = false;
    }
    if (!self) co_return written;
    saving_ = false;
    emit savingChanged();
    if (!written) co_return false;
    setTypedAmount(QStringLiteral("0"));
    close();
    co_return true;
}

void LoanPaymentFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
