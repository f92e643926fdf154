/*
 * Backs a form that adds or edits one record of a goal, from opening to the write. A derived page
 * calls startAdding, or keepStoredRecord and startEditing, to fill the fields; the setters then
 * report changes through fieldsChanged, while errors travel separately through errorsChanged.
 * runSave joins the parts: validate, the rate check and currency question, a Values snapshot, then
 * the derived page's write and goToDetail. For edits, updateStoredRecord builds the change with
 * editOf from the kept record, so that record has to be kept first.
 */
#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "l10n/app_strings.h"
#include "l10n/budget_form_strings.h"
#include "l10n/list_selection_strings.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "l10n/currency_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/transfer_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[GoalRecordForm]");

}  // namespace

GoalRecordFormState::GoalRecordFormState(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        // Error texts are stored already translated, so a shown one is built again in the new
        // language. With no error showing, the check is skipped, so a language switch doesn't mark
        // an untouched form.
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
    const QString error = text.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("k3yc10m2")) : QString();
    if (error != itemError_) {
        itemError_ = error;
        emit errorsChanged();
    }
}

void GoalRecordFormState::setItemTextQuietly(const QString& text) {
    itemText_ = text;
    emit fieldsChanged();
}

void GoalRecordFormState::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    // Typing can clear the amount error but doesn't raise it: passing through 0 while editing
    // shows nothing new, and validate() sets the message on save.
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

void GoalRecordFormState::datePickerClosedOn(int year, int month, int day) {
    // A picked day starts at midnight, so the time of day that startAdding took from the clock is
    // dropped; a dismissed picker keeps the date as it was.
    if (year > 0) setChosenDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

QVariantList GoalRecordFormState::walletChips() const {
    QVariantList chips;
    for (const QVariant& entry : orderedWallets()) {
        const QVariantMap wallet = entry.toMap();
        const qint64 id = wallet.value(QStringLiteral("id")).toLongLong();
        const QString name = wallet.value(QStringLiteral("name")).toString();
        chips.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("name") : name},
                                 {QStringLiteral("chosen"), chosenWalletId_ == id}});
    }
    return chips;
}

void GoalRecordFormState::setTransfer(bool on) {
    if (on == transfer_) return;
    transfer_ = on;
    emit fieldsChanged();
}

// Id and currency code are set together because runSave compares the code while the write uses the
// id; changing one alone would convert for the wrong wallet.
void GoalRecordFormState::setChosenWallet(std::optional<qint64> id, const QString& code) {
    chosenWalletId_ = id;
    chosenWalletCode_ = code;
    emit fieldsChanged();
}

// Looks the wallet up in the list to get its currency code; an id that isn't in the list leaves
// the choice as it was.
void GoalRecordFormState::chooseWallet(qint64 walletId) {
    for (const QVariant& entry : wallets_) {
        const QVariantMap wallet = entry.toMap();
        if (wallet.value(QStringLiteral("id")).toLongLong() != walletId) continue;
        setChosenWallet(walletId, wallet.value(QStringLiteral("currency_code")).toString());
        return;
    }
}

// Both messages are worked out before the signal, so a form with an empty note and an amount of 0
// shows both errors at once.
bool GoalRecordFormState::validate() {
    const FFLocalizations l = FFLocalizations::of();
    itemError_ = itemText_.isEmpty() ? l.getText(QStringLiteral("k3yc10m2")) : QString();
    amountError_ = typedAmount() > 0 ? QString() : BudgetFormStrings::amountGreaterThanZero(l);
    emit errorsChanged();
    return itemError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask GoalRecordFormState::saveTask() { return runSave(); }

QCoro::Task<bool> GoalRecordFormState::runSave() {
    // saving_ stays true until goToDetail is done, so a further call during the write or the page
    // change returns false without writing.
    if (saving_ || !validate()) co_return false;
    // The page can be destroyed while a dialog or the write is awaited, so self is checked after
    // those waits before members are touched again.
    QPointer<GoalRecordFormState> self(this);
    const bool leg = showsWallets();
    // Codes are compared in upper case, so a "usd" wallet and a "USD" goal count as one currency
    // and raise no question.
    const bool otherCurrency = leg && chosenWalletCode_.toUpper() != goalCode().toUpper();
    const double typed = typedAmount();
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
    // Everything the write needs is copied before the wait, so edits made meanwhile don't reach
    // it, and goToDetail gets the date that was written.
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

void GoalRecordFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void GoalRecordFormState::startAdding(const QString& screenName) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName}});
    setChosenDate(Clock::instance().now());
    if (!wallets_.isEmpty()) {
        const QVariantMap first = wallets_.first().toMap();
        setChosenWallet(first.value(QStringLiteral("id")).toLongLong(), first.value(QStringLiteral("currency_code")).toString());
    }
    setTypedAmount(QStringLiteral("0"));
}

std::optional<GoalRecordLeg> GoalRecordFormState::addedLeg(const Values& values, const QString& messageIn,
                                                           const QString& messageOut) const {
    if (!showsWallets() || !values.walletId) return std::nullopt;
    return GoalRecordLeg{*values.walletId, values.walletCode, messageIn, messageOut};
}

std::optional<qint64> storedLegId(const QJsonObject& record) {
    const qint64 id = record.value(QStringLiteral("linking_transfer_id")).toInteger();
    return id != 0 ? std::optional<qint64>(id) : std::nullopt;
}

void GoalRecordFormState::showStoredRecord(const QJsonObject& record) {
    setItemTextQuietly(record.value(QStringLiteral("item")).toString());
    // The field shows the size of the amount: a stored -25 appears as 25, and signedAmount puts
    // the sign back on save where a page overrides it.
    setAmountFieldValue(cleanSupabaseNumber(std::abs(record.value(QStringLiteral("amount")).toDouble())));
}

void GoalRecordFormState::startEditing(const QString& screenName, const QJsonObject& record) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName}});
    const QJsonValue wallet = record.value(QStringLiteral("linking_wallet_id"));
    // A wallet id that isn't a number, such as JSON null, becomes an empty choice rather than
    // wallet 0.
    setChosenWallet(wallet.isDouble() ? std::optional<qint64>(wallet.toInteger()) : std::nullopt,
                    record.value(QStringLiteral("wallet_currency_code")).toString());
    setChosenDate(supaParseDateTime(record.value(QStringLiteral("date")).toString()).value_or(QDateTime()));
    // runSave reads typedAmount(), so the stored size is put there too, without its sign because
    // validate() refuses a negative amount.
    setTypedAmount(decimalNumberText(std::abs(record.value(QStringLiteral("amount")).toDouble())));
}

QCoro::Task<bool> GoalRecordFormState::askSavingsCurrency() {
    ConfirmDialogOptions options;
    options.message = SavingsRecordStrings::currencyMismatchMessage();
    options.cancelText = ListSelectionStrings::cancel();
    co_return co_await showAppConfirmDialog(AppStrings::continueAction(),
                                            SavingsRecordStrings::currencyMismatchTitle(), options);
}

// The row is kept as it was read, before any edit, because editOf takes the record's id, its leg
// id and the values to restore from it.
void GoalRecordFormState::keepStoredRecord(const QVariantMap& row) {
    storedRecord_ = QJsonObject::fromVariantMap(row);
    showStoredRecord(storedRecord_);
}

QCoro::Task<void> GoalRecordFormState::updateStoredRecord(Values values) {
    co_await updateGoalRecord(RepositoryRegistry::instance().input(), editOf(values, storedRecord_));
}

// Sorts a copy, so wallets_ keeps the order it was given. Wallets with an equal sequence stay in
// that order, and a missing sequence counts as 0.
QVariantList GoalRecordFormState::walletsBySequence() const {
    QVariantList wallets = wallets_;
    std::stable_sort(wallets.begin(), wallets.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("sequence")).toLongLong() <
               b.toMap().value(QStringLiteral("sequence")).toLongLong();
    });
    return wallets;
}

GoalRecordEdit GoalRecordFormState::editOf(const Values& values, const QJsonObject& record) const {
    GoalRecordEdit edit;
    edit.recordId = record.value(QStringLiteral("id")).toInteger();
    edit.record = {{QStringLiteral("item"), values.item}, {QStringLiteral("amount"), values.amount},
                   {QStringLiteral("date"), values.date}};
    // Holds the same three columns as edit.record, so that updateGoalRecord can undo the whole
    // record change if the leg fails; a column added to one belongs in the other.
    edit.recordBefore = {{QStringLiteral("item"), record.value(QStringLiteral("item"))},
                         {QStringLiteral("amount"), record.value(QStringLiteral("amount"))},
                         {QStringLiteral("date"), record.value(QStringLiteral("date"))}};
    edit.legId = storedLegId(record);
    if (edit.legId) {
        // For a wallet in the goal's currency this sends nulls that clear an earlier conversion.
        // With no rate the object is empty, so the update carries no amount columns.
        edit.leg = legAmountColumns(values.amount, goalCode(), values.walletCode).value_or(QJsonObject());
        const QJsonValue wallet = values.walletId ? QJsonValue(*values.walletId) : QJsonValue(QJsonValue::Null);
        edit.leg.insert(QStringLiteral("wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("source_wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("item"), values.item);
        edit.leg.insert(QStringLiteral("date"), values.date);
    }
    return edit;
}
