/*
 * Edits one savings record and, when it has one, the transfer leg linked to it.
 * setSavingsTransaction supplies the row that start, signedAmount and write rely on, so it has to
 * run first. The form shows amounts without a sign, and signedAmount puts the stored sign back.
 * write sends the new values together with the stored ones and adds leg columns only for a linked
 * record.
 */
#include "app_pages/savings/edit_savings_record/edit_savings_record_widget_state.h"

#include <algorithm>

#include "backend/supabase/database/supa_serialize.h"
#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"
#include "component/transfer/goal_record/goal_record_writes.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/util/async.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

EditSavingsRecordWidgetState::EditSavingsRecordWidgetState(QObject* parent) : SavingsRecordFormState(parent) {}

void EditSavingsRecordWidgetState::setSavingsTransaction(const QVariantMap& row) {
    record_ = InputSavingsViewRow(QJsonObject::fromVariantMap(row));
    setItemTextQuietly(record_.item().value_or(QString()));
    // The field gets the size only: a stored -50 is shown as 50.
    setAmountFieldValue(cleanSupabaseNumber(std::abs(record_.amount().value_or(0))));
}

std::optional<qint64> EditSavingsRecordWidgetState::legId() const {
    // Both null and 0 mean that no leg is linked.
    const std::optional<qint64> id = record_.linkingTransferId();
    return id && *id != 0 ? id : std::nullopt;
}

void EditSavingsRecordWidgetState::start() {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditSavingsRecord")}});
    setChosenWallet(record_.linkingWalletId(), record_.walletCurrencyCode().value_or(QString()));
    setChosenDate(record_.date().value_or(QDateTime()));
    setTypedAmount(decimalNumberText(std::abs(record_.amount().value_or(0))));
    startTask(loadMonthStart(), QStringLiteral("[EditSavingsRecord]"));
}

QVariantList EditSavingsRecordWidgetState::orderedWallets() const {
    QVariantList wallets = availableWallet();
    // Wallets with equal sequence keep their given order, and one without a sequence counts as 0.
    // The sort works on this function's own list.
    std::stable_sort(wallets.begin(), wallets.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("sequence")).toLongLong() <
               b.toMap().value(QStringLiteral("sequence")).toLongLong();
    });
    return wallets;
}

QCoro::Task<bool> EditSavingsRecordWidgetState::confirmOtherCurrency() { co_return co_await showCurrencyMismatchDialog(); }

// The direction of a record cannot change here: with -50 stored, a typed 60 becomes -60; with 50
// stored, it stays 60.
double EditSavingsRecordWidgetState::signedAmount(double typed) const {
    return record_.amount().value_or(0) < 0 ? -typed : typed;
}

QCoro::Task<void> EditSavingsRecordWidgetState::write(Values values) {
    GoalRecordEdit edit;
    edit.recordId = record_.id().value_or(0);
    edit.record = {{QStringLiteral("item"), values.item}, {QStringLiteral("amount"), values.amount},
                   {QStringLiteral("date"), values.date}};
    // The same three columns as in record, with the values from before the edit.
    edit.recordBefore = {{QStringLiteral("item"), record_.item().value_or(QString())},
                         {QStringLiteral("amount"), record_.amount().value_or(0)},
                         {QStringLiteral("date"), supaSerialize(record_.date())}};
    edit.legId = legId();
    // Without a leg id, leg stays empty and only the record's columns are filled.
    if (edit.legId) {
        // When no amount columns can be made for the two currencies, the leg starts empty and
        // still gets its wallet, item and date below.
        edit.leg = legAmountColumns(values.amount, goalCode(), values.walletCode).value_or(QJsonObject());
        // No chosen wallet is sent as an explicit JSON null, so the columns are part of the update
        // instead of being left out. Both wallet columns get the same value.
        const QJsonValue wallet = values.walletId ? QJsonValue(*values.walletId) : QJsonValue(QJsonValue::Null);
        edit.leg.insert(QStringLiteral("wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("source_wallet_id"), wallet);
        edit.leg.insert(QStringLiteral("item"), values.item);
        edit.leg.insert(QStringLiteral("date"), values.date);
    }
    co_await updateGoalRecord(RepositoryRegistry::instance().input(), edit);
}
