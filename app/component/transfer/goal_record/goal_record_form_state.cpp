/*
 * Holds the fields of a goal record page and runs the save they share, leaving the kind's own
 * steps to virtual methods. Setters store a value and announce it through fieldsChanged, while
 * errors have their own signal. A save goes through the checks, confirmLeg, write and goToDetail
 * in that order, and stops at the first that refuses or throws. The page can be destroyed at each
 * wait, so runSave looks at its guard before it touches members again.
 */
#include "component/transfer/goal_record/goal_record_form_state.h"

#include <QPointer>

#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "l10n/budget_form_strings.h"

GoalRecordFormState::GoalRecordFormState(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    // Errors are stored as finished text, so a shown one is built again in the new language. A
    // form without errors is not validated here, or it would complain before the user had tried to
    // save.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!itemError_.isEmpty() || !amountError_.isEmpty()) validate();
    });
}

void GoalRecordFormState::setGoal(const QVariantMap& goal) {
    goal_ = goal;
    emit fieldsChanged();
}

void GoalRecordFormState::setAvailableWallet(const QVariantList& wallets) {
    wallets_ = wallets;
    emit fieldsChanged();
}

qint64 GoalRecordFormState::goalId() const { return goal_.value(QStringLiteral("id")).toLongLong(); }
QString GoalRecordFormState::goalCode() const { return goal_.value(QStringLiteral("currency_code")).toString(); }
QString GoalRecordFormState::currencySymbol() const {
    return goal_.value(QStringLiteral("currency_symbol")).toString();
}

void GoalRecordFormState::setItemText(const QString& text) {
    if (text == itemText_) return;
    setItemTextQuietly(text);
    // Checked as the user types; blanks count as a note.
    const QString error = text.isEmpty() ? FFLocalizations::of().getText(itemRequiredKey()) : QString();
    if (error != itemError_) {
        itemError_ = error;
        emit errorsChanged();
    }
}

// Changes the note without the empty check, so a note set from code raises no error.
void GoalRecordFormState::setItemTextQuietly(const QString& text) {
    itemText_ = text;
    emit fieldsChanged();
}

// Typing can only take an amount error away, once the amount is above 0; raising one is left to
// validate.
void GoalRecordFormState::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    if (!amountError_.isEmpty() && parseFormattedAmount(plainText) > 0) {
        amountError_.clear();
        emit errorsChanged();
    }
}

QString GoalRecordFormState::dateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), chosenDate_, FFLocalizations::of().languageCode());
}

void GoalRecordFormState::setChosenDate(const QDateTime& date) {
    chosenDate_ = date;
    emit fieldsChanged();
}

// The chosen day starts at midnight, so a time of day held by the former date is dropped.
void GoalRecordFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) setChosenDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

QVariantList GoalRecordFormState::walletChips() const { return walletChipsOf(orderedWallets(), chosenWalletId_); }

void GoalRecordFormState::setTransfer(bool on) {
    if (on == transfer_) return;
    transfer_ = on;
    emit fieldsChanged();
}

void GoalRecordFormState::setChosenWallet(std::optional<qint64> id, const QString& code) {
    chosenWalletId_ = id;
    chosenWalletCode_ = code;
    emit fieldsChanged();
}

QString GoalRecordFormState::walletCode(qint64 walletId) const {
    for (const QVariant& entry : wallets_) {
        const QVariantMap wallet = entry.toMap();
        if (wallet.value(QStringLiteral("id")).toLongLong() == walletId)
            return wallet.value(QStringLiteral("currency_code")).toString();
    }
    return QString();
}

// An id that is not in the page's list leaves the earlier choice as it was. The id and its
// currency are set together, so the save does not pair one wallet with another's code.
void GoalRecordFormState::chooseWallet(qint64 walletId) {
    for (const QVariant& entry : wallets_) {
        if (entry.toMap().value(QStringLiteral("id")).toLongLong() != walletId) continue;
        setChosenWallet(walletId, walletCode(walletId));
        return;
    }
}

// Both fields are checked before the answer, so both errors can show at once.
bool GoalRecordFormState::validate() {
    const FFLocalizations l = FFLocalizations::of();
    itemError_ = itemText_.isEmpty() ? l.getText(itemRequiredKey()) : QString();
    // An amount of 0 gives the error, 0.01 does not; with amountChecked off the amount passes here
    // whatever it is.
    amountError_ = !amountChecked() || typedAmount() > 0 ? QString() : BudgetFormStrings::amountGreaterThanZero(l);
    emit errorsChanged();
    return itemError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask GoalRecordFormState::saveTask() { return runSave(); }

QCoro::Task<bool> GoalRecordFormState::runSave() {
    // The order matters: a page with nothing to save into shows no field errors, and
    // checkBeforeWrite, which speaks to the user itself, runs only once the fields have passed.
    if (saving_ || !canSave() || !validate() || !checkBeforeWrite()) co_return false;
    QPointer<GoalRecordFormState> self(this);
    // Read once before the wait, so the amount confirmed is the amount written even if the field
    // changes meanwhile.
    const double typed = typedAmount();
    if (!co_await confirmLeg(typed) || !self) co_return false;
    saving_ = true;
    emit savingChanged();
    const QDateTime date = chosenDate_;
    bool written = true;
    // The values are copied together, so edits made during the write do not reach it.
    Values values{itemText_, signedAmount(typed), supaSerialize(date), chosenWalletId_, chosenWalletCode_};
    try {
        co_await write(values);
    } catch (const std::exception& e) {
        const QString lead = failedSaveLead();
        if (lead.isEmpty()) reportFailedWrite(logTag(), QStringLiteral("save"), e);
        else reportFailedWriteWithReason(logTag(), QStringLiteral("save"), e, lead);
        written = false;
    }
    if (!self) co_return written;
    if (written) {
        setTypedAmount(QStringLiteral("0"));
        // saving_ is still true here, so another runSave is refused while the page is being left.
        co_await goToDetail(date);
        if (!self) co_return true;
    }
    saving_ = false;
    emit savingChanged();
    co_return written;
}

// The base has no use for the record's date; a page that overrides this receives it.
QCoro::Task<void> GoalRecordFormState::goToDetail(QDateTime) {
    close();
    co_return;
}

void GoalRecordFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

