#include "app_pages/savings/savings_record_form/savings_record_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "component/transfer/goal_record/goal_record_writes.h"
#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/budget_form_strings.h"
#include "l10n/currency_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/transfer_strings.h"
#include "repositories/linked_record_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[SavingsRecordForm]");

}  // namespace

SavingsRecordFormState::SavingsRecordFormState(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (!itemError_.isEmpty() || !amountError_.isEmpty()) validate();
    });
}

void SavingsRecordFormState::setSavings(const QVariantMap& goal) {
    savings_ = goal;
    emit fieldsChanged();
}

void SavingsRecordFormState::setAvailableWallet(const QVariantList& wallets) {
    wallets_ = wallets;
    emit fieldsChanged();
}

qint64 SavingsRecordFormState::goalId() const { return savings_.value(QStringLiteral("id")).toLongLong(); }
QString SavingsRecordFormState::goalCode() const { return savings_.value(QStringLiteral("currency_code")).toString(); }
QString SavingsRecordFormState::currencySymbol() const {
    return savings_.value(QStringLiteral("currency_symbol")).toString();
}

void SavingsRecordFormState::setItemText(const QString& text) {
    if (text == itemText_) return;
    setItemTextQuietly(text);
    // Checked as the user types; blanks count as a note.
    const QString error = text.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("k3yc10m2")) : QString();
    if (error != itemError_) {
        itemError_ = error;
        emit errorsChanged();
    }
}

void SavingsRecordFormState::setItemTextQuietly(const QString& text) {
    itemText_ = text;
    emit fieldsChanged();
}

void SavingsRecordFormState::setAmountFieldValue(const QString& value) {
    amountFieldValue_ = value;
    emit fieldsChanged();
}

void SavingsRecordFormState::setTypedAmount(const QString& text) {
    typedAmount_ = text;
    FFAppState::instance().setAmountText(text);
}

void SavingsRecordFormState::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    if (!amountError_.isEmpty() && parseFormattedAmount(plainText) > 0) {
        amountError_.clear();
        emit errorsChanged();
    }
}

QString SavingsRecordFormState::dateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), chosenDate_, FFLocalizations::of().languageCode());
}

void SavingsRecordFormState::setChosenDate(const QDateTime& date) {
    chosenDate_ = date;
    emit fieldsChanged();
}

void SavingsRecordFormState::datePickerClosedOn(int year, int month, int day) {
    if (year > 0) setChosenDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

QVariantList SavingsRecordFormState::walletChips() const { return walletChipsOf(orderedWallets(), chosenWalletId_); }

void SavingsRecordFormState::setChosenWallet(std::optional<qint64> id, const QString& code) {
    chosenWalletId_ = id;
    chosenWalletCode_ = code;
    emit fieldsChanged();
}

void SavingsRecordFormState::chooseWallet(qint64 walletId) {
    for (const QVariant& entry : wallets_) {
        const QVariantMap wallet = entry.toMap();
        if (wallet.value(QStringLiteral("id")).toLongLong() != walletId) continue;
        setChosenWallet(walletId, wallet.value(QStringLiteral("currency_code")).toString());
        return;
    }
}

QCoro::Task<void> SavingsRecordFormState::loadMonthStart() {
    QPointer<SavingsRecordFormState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (self && profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
    } catch (const std::exception& e) {
        // A monthly goal's period then starts on day 1.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

bool SavingsRecordFormState::validate() {
    const FFLocalizations l = FFLocalizations::of();
    itemError_ = itemText_.isEmpty() ? l.getText(QStringLiteral("k3yc10m2")) : QString();
    amountError_ = parseFormattedAmount(typedAmount_) > 0 ? QString() : BudgetFormStrings::amountGreaterThanZero(l);
    emit errorsChanged();
    return itemError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask SavingsRecordFormState::saveTask() { return runSave(); }

QCoro::Task<bool> SavingsRecordFormState::runSave() {
    if (saving_ || !validate()) co_return false;
    QPointer<SavingsRecordFormState> self(this);
    const bool leg = showsWallets();
    const bool otherCurrency = leg && chosenWalletCode_.toUpper() != goalCode().toUpper();
    const double typed = parseFormattedAmount(typedAmount_);
    // A leg in another currency is booked at the day's rate; without one nothing is written.
    if (otherCurrency && !legAmountColumns(typed, goalCode(), chosenWalletCode_)) {
        co_await showAppNoticeDialog(CurrencyStrings::noRateAvailable(),
                                     TransferStrings::noGoalRateMessage(goalCode().toUpper(), chosenWalletCode_.toUpper()),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    if (otherCurrency && !co_await confirmOtherCurrency()) co_return false;
    if (!self) co_return false;
    saving_ = true;
    emit savingChanged();
    const QDateTime date = chosenDate_;
    bool written = true;
    Values values{itemText_, signedAmount(typed), supaSerialize(date), chosenWalletId_, chosenWalletCode_};
    try {
        co_await write(values);
    } catch (const std::exception& e) {
        reportFailedWrite(kTag, QStringLiteral("save"), e);
        written = false;
    }
    if (!self) co_return written;
    if (written) {
        setTypedAmount(QStringLiteral("0"));
        co_await goToDetail(date);
        if (!self) co_return true;
    }
    saving_ = false;
    emit savingChanged();
    co_return written;
}

// The goal read again carries the new total; the detail page replaces the stack.
QCoro::Task<void> SavingsRecordFormState::goToDetail(QDateTime recordDate) {
    QPointer<SavingsRecordFormState> self(this);
    std::optional<SavingsWithTotalRow> goal;
    try {
        goal = co_await RepositoryRegistry::instance().linkedRecords().querySavingsById(goalId());
    } catch (const std::exception& e) {
        // The record is written; the detail page reads the goal itself.
        logLine(kTag, QStringLiteral("goal re-read failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    if (!goal) goal = SavingsWithTotalRow(QJsonObject::fromVariantMap(savings_));
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    const AppRouter::Query query{
        {QStringLiteral("savings"), serializeParam(*goal, ParamType::SupabaseRow).value_or(QString())}};
    if (goal->type() == QStringLiteral("one-off")) {
        router->goNamed(QStringLiteral("SavingsDetailOneOff"), query);
        co_return;
    }
    FFAppState::instance().setSavingsPeriodStart(
        recurringSavingsPeriodStart(recordDate, monthStart_, isWeeklyRecurrence(goal->recurrence())));
    router->goNamed(QStringLiteral("SavingsDetailRecurring"), query);
}

void SavingsRecordFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
