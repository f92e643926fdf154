#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

#include "backend/supabase/database/supa_serialize.h"
#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"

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
    const QString error = text.isEmpty() ? FFLocalizations::of().getText(itemRequiredKey()) : QString();
    if (error != itemError_) {
        itemError_ = error;
        emit errorsChanged();
    }
}

void GoalRecordFormState::setItemTextQuietly(const QString& text) {
    itemText_ = text;
    emit fieldsChanged();
}

QString GoalRecordFormState::dateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), chosenDate_, FFLocalizations::of().languageCode());
}

void GoalRecordFormState::setChosenDate(const QDateTime& date) {
    chosenDate_ = date;
    emit fieldsChanged();
}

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

void GoalRecordFormState::chooseWallet(qint64 walletId) {
    for (const QVariant& entry : wallets_) {
        if (entry.toMap().value(QStringLiteral("id")).toLongLong() != walletId) continue;
        setChosenWallet(walletId, walletCode(walletId));
        return;
    }
}

bool GoalRecordFormState::validate() {
    itemError_ = itemText_.isEmpty() ? FFLocalizations::of().getText(itemRequiredKey()) : QString();
    const bool amount = checkAmount();
    emit errorsChanged();
    return itemError_.isEmpty() && amount;
}

bool GoalRecordFormState::errorsShown() const { return !itemError_.isEmpty() || MoneyGoalForm::errorsShown(); }

QCoro::Task<bool> GoalRecordFormState::confirmWrite() { return confirmLeg(typedAmount()); }

QCoro::Task<bool> GoalRecordFormState::write() {
    writtenDate_ = chosenDate_;
    // A named value: a temporary handed to the awaited call is destroyed twice by this compiler.
    Values values{itemText_, signedAmount(typedAmount()), supaSerialize(writtenDate_), chosenWalletId_,
                  chosenWalletCode_};
    co_await writeRecord(values);
    co_return true;
}

QCoro::Task<void> GoalRecordFormState::afterWrite() { return goToDetail(writtenDate_); }

QCoro::Task<void> GoalRecordFormState::goToDetail(QDateTime) {
    close();
    co_return;
}
