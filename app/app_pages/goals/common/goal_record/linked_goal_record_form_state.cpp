/*
 * Fills a record form and turns what was typed into a database write, taking one of two paths by
 * the purpose fixed at construction. Adding starts from the current time and the first wallet;
 * editing starts from storedRecord_, which keepStoredRecord must have filled before start runs. On
 * saving, confirmLeg has to answer true before writeRecord, because goalRecordShape counts on its
 * caller to refuse a leg without a rate. New records go through the kind's writeNewRecord, which
 * can use writeNew, and edits go through editOf to updateGoalRecord.
 */
#include "app_pages/goals/common/goal_record/linked_goal_record_form_state.h"

#include <algorithm>
#include <cmath>

#include "backend/supabase/database/supa_serialize.h"
#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "l10n/app_strings.h"
#include "l10n/currency_strings.h"
#include "l10n/list_selection_strings.h"
#include "app_pages/goals/common/goal_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/transfer_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

LinkedGoalRecordFormState::LinkedGoalRecordFormState(GoalRecordPurpose purpose, QString screenName, QObject* parent)
    : GoalRecordFormState(parent), purpose_(purpose), screenName_(std::move(screenName)) {}

// toInteger gives 0 for a missing, null or non-numeric value, so all of these read as no leg, just
// as a stored 0 does.
std::optional<qint64> storedLegId(const QJsonObject& record) {
    const qint64 id = record.value(QStringLiteral("linking_transfer_id")).toInteger();
    return id != 0 ? std::optional<qint64>(id) : std::nullopt;
}

bool LinkedGoalRecordFormState::showsWallets() const {
    // An edit never gives a record a leg it did not have.
    return editing() ? storedLegId(storedRecord_).has_value() : transfer();
}

void LinkedGoalRecordFormState::start() {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName_}});
    // The fields are filled before opened runs, so a kind's override can already read the chosen
    // wallet, date and amount.
    if (editing()) startEditing();
    else startAdding();
    opened();
}

void LinkedGoalRecordFormState::startAdding() {
    setChosenDate(Clock::instance().now());
    const QVariantList wallets = availableWallet();
    // With an empty wallet list no wallet is chosen here, and writeNew then writes the record
    // without a leg.
    if (!wallets.isEmpty()) {
        const QVariantMap first = wallets.first().toMap();
        setChosenWallet(first.value(QStringLiteral("id")).toLongLong(), first.value(QStringLiteral("currency_code")).toString());
    }
    setTypedAmount(QStringLiteral("0"));
}

void LinkedGoalRecordFormState::startEditing() {
    const QJsonValue wallet = storedRecord_.value(QStringLiteral("linking_wallet_id"));
    // The type is checked because toInteger would turn a JSON null into wallet id 0; a record
    // without a wallet must give no id instead.
    setChosenWallet(wallet.isDouble() ? std::optional<qint64>(wallet.toInteger()) : std::nullopt,
                    storedRecord_.value(QStringLiteral("wallet_currency_code")).toString());
    // A missing or unreadable date becomes an invalid QDateTime rather than the current time, so
    // an edit does not silently redate the record.
    setChosenDate(supaParseDateTime(storedRecord_.value(QStringLiteral("date")).toString()).value_or(QDateTime()));
    // The form works with sizes, not signs: a stored amount of -25 is typed as 25.
    // keepStoredRecord does the same for the amount field.
    setTypedAmount(decimalNumberText(std::abs(storedRecord_.value(QStringLiteral("amount")).toDouble())));
}

void LinkedGoalRecordFormState::keepStoredRecord(const QVariantMap& row) {
    storedRecord_ = QJsonObject::fromVariantMap(row);
    setItemTextQuietly(storedRecord_.value(QStringLiteral("item")).toString());
    setAmountFieldValue(cleanSupabaseNumber(std::abs(storedRecord_.value(QStringLiteral("amount")).toDouble())));
}

QVariantList LinkedGoalRecordFormState::orderedWallets() const {
    QVariantList wallets = availableWallet();
    // The edit page's chips go by the wallets' order.
    if (!editing()) return wallets;
    // A missing sequence reads as 0, so wallets with sequences 2, none and 1 come out as none, 1,
    // 2. The stable sort keeps wallets with equal sequences in their given order.
    std::stable_sort(wallets.begin(), wallets.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("sequence")).toLongLong() <
               b.toMap().value(QStringLiteral("sequence")).toLongLong();
    });
    return wallets;
}

// A leg in another currency is booked at the day's rate; without one nothing is written.
QCoro::Task<bool> LinkedGoalRecordFormState::confirmLeg(double typed) {
    const QString walletCode = chosenWalletCode();
    // Codes are compared in upper case, so "usd" and "USD" count as one currency and bring up no
    // question. Without a wallet to show there is no leg, hence nothing to convert.
    if (!showsWallets() || walletCode.toUpper() == goalCode().toUpper()) co_return true;
    // The rate is looked up before the question, so the user is not asked to agree to a conversion
    // that cannot be booked. The columns are thrown away here and worked out again for the write.
    if (!legAmountColumns(typed, goalCode(), walletCode)) {
        co_await showAppNoticeDialog(CurrencyStrings::noRateAvailable(),
                                     TransferStrings::noGoalRateMessage(goalCode().toUpper(), walletCode.toUpper()),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    co_return co_await confirmOtherCurrency();
}

QCoro::Task<bool> LinkedGoalRecordFormState::confirmOtherCurrency() {
    if (editing()) co_return co_await showCurrencyMismatchDialog();
    ConfirmDialogOptions options;
    options.message = newRecordCurrencyMessage();
    options.cancelText = ListSelectionStrings::cancel();
    co_return co_await showAppConfirmDialog(AppStrings::continueAction(),
                                            GoalStrings::currencyMismatchTitle(), options);
}

QString LinkedGoalRecordFormState::newRecordCurrencyMessage() const {
    return GoalStrings::currencyMismatchMessage();
}

QCoro::Task<void> LinkedGoalRecordFormState::writeRecord(Values values) {
    if (editing()) co_await updateGoalRecord(RepositoryRegistry::instance().input(), editOf(values));
    else co_await writeNewRecord(std::move(values));
}

QCoro::Task<void> LinkedGoalRecordFormState::writeNew(GoalRecord record, const Values& values, const QString& messageIn,
                                                      const QString& messageOut, const QString& source) {
    // The reference parameters are all read before the co_await can suspend. Code added after it
    // that reads them would need the caller to keep them alive, or copies.
    std::optional<GoalRecordLeg> leg;
    if (showsWallets() && values.walletId) leg = GoalRecordLeg{*values.walletId, values.walletCode, messageIn, messageOut};
    co_await writeGoalRecord(RepositoryRegistry::instance().input(), std::move(record), std::move(leg), source);
}

GoalRecordEdit LinkedGoalRecordFormState::editOf(const Values& values) const {
    const QJsonObject& record = storedRecord_;
    GoalRecordEdit edit;
    edit.recordId = record.value(QStringLiteral("id")).toInteger();
    edit.record = {{QStringLiteral("item"), values.item}, {QStringLiteral("amount"), values.amount},
                   {QStringLiteral("date"), values.date}};
    // These must be the same three keys as in edit.record, since they are what updateGoalRecord
    // puts back when the leg's update fails. They hold the raw stored values, so a negative amount
    // returns with its sign.
    edit.recordBefore = {{QStringLiteral("item"), record.value(QStringLiteral("item"))},
                         {QStringLiteral("amount"), record.value(QStringLiteral("amount"))},
                         {QStringLiteral("date"), record.value(QStringLiteral("date"))}};
    edit.legId = storedLegId(record);
    if (edit.legId) {
        // The amount columns form the base object, and the columns shared with every leg are added
        // to it below.
        edit.leg = legAmountColumns(values.amount, goalCode(), values.walletCode).value_or(QJsonObject());
        // Without a wallet both columns are sent as an explicit null, which clears them; leaving
        // the keys out would keep the old wallet on the leg.
        const QJsonValue wallet = values.walletId ? QJsonValue(*values.walletId) : QJsonValue(QJsonValue::Null);
        edit.leg.insert(QStringLiteral("wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("source_wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("item"), values.item);
        edit.leg.insert(QStringLiteral("date"), values.date);
    }
    return edit;
}
