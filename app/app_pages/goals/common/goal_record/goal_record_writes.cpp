/*
 * Turns a goal's record, and its leg when money moves through a wallet, into rows and writes them.
 * New records go through goalRecordShape into a single writeTransferShape call; edits go through
 * updateGoalRecord, which updates the record before the leg and puts the record back if the leg
 * fails. legAmountColumns supplies the leg's amounts for both paths.
 */
#include "app_pages/goals/common/goal_record/goal_record_writes.h"

#include "kivo/util/log.h"
#include "repositories/input_repository.h"
#include "services/currency/exchange_rate_service.h"

namespace {

const QString kTag = QStringLiteral("[GoalRecord]");

QJsonObject idMatch(qint64 id) { return QJsonObject{{QStringLiteral("id"), id}}; }

}  // namespace

std::optional<QJsonObject> legAmountColumns(double amount, const QString& goalCode, const QString& walletCode) {
    QJsonObject columns;
    // An empty code on either side counts as the same currency. The nulls overwrite a conversion
    // stored earlier on an edited leg.
    if (goalCode.isEmpty() || walletCode.isEmpty() || goalCode.toUpper() == walletCode.toUpper()) {
        columns.insert(QStringLiteral("amount"), amount);
        for (const char* column : {"original_amount", "original_currency", "exchange_rate"})
            columns.insert(QLatin1String(column), QJsonValue::Null);
        return columns;
    }
    const std::optional<double> rate = ExchangeRateService::instance().rate(goalCode.toUpper(), walletCode.toUpper());
    if (!rate) return std::nullopt;
    // With an amount of 100 and a rate of 0.5, the leg gets amount 50, original_amount 100 and
    // exchange_rate 0.5.
    const double converted = ExchangeRateService::roundFor(walletCode, amount * *rate);
    columns.insert(QStringLiteral("amount"), converted);
    columns.insert(QStringLiteral("original_amount"), amount);
    columns.insert(QStringLiteral("original_currency"), goalCode.toUpper());
    columns.insert(QStringLiteral("exchange_rate"), *rate);
    return columns;
}

TransferShape goalRecordShape(const GoalRecord& r, const std::optional<GoalRecordLeg>& leg, const QString& source) {
    QJsonObject record = r.bothRows;
    record.insert(QStringLiteral("item"), r.item);
    record.insert(QStringLiteral("amount"), r.amount);
    record.insert(QStringLiteral("date"), r.date);
    record.insert(QStringLiteral("type"), r.type);
    // Copied before the goal's column is added: the leg names the goal through legColumn and
    // shouldn't carry the record's goalColumn as well.
    QJsonObject goalRow = record;
    record.insert(r.goalColumn, r.goalId);
    if (!leg) return {record, std::nullopt, source};

    QJsonObject legRow = goalRow;
    const QJsonObject amount = legAmountColumns(r.amount, r.goalCode, leg->walletCode).value_or(QJsonObject());
    // A new row has no old conversion to clear, so the nulls are left out.
    for (auto it = amount.begin(); it != amount.end(); ++it)
        if (!it.value().isNull()) legRow.insert(it.key(), it.value());
    legRow.insert(QStringLiteral("wallet_id"), leg->walletId);
    legRow.insert(QStringLiteral("source_wallet_id"), leg->walletId);
    legRow.insert(r.legColumn, r.goalId);
    legRow.insert(QStringLiteral("message_in"), leg->messageIn);
    legRow.insert(QStringLiteral("message_out"), leg->messageOut);
    return {record, legRow, source};
}

QCoro::Task<WrittenTransferShape> writeGoalRecord(InputRepository& inputs, GoalRecord record,
                                                  std::optional<GoalRecordLeg> leg, QString source) {
    co_return co_await writeTransferShape(inputs, goalRecordShape(record, leg, source));
}

QCoro::Task<void> updateGoalRecord(InputRepository& inputs, GoalRecordEdit edit) {
    // If this throws, the leg hasn't been touched and nothing needs restoring.
    co_await inputs.updateConfirmedWhere(idMatch(edit.recordId), edit.record);
    if (!edit.legId) co_return;
    // C++ doesn't allow co_await inside a catch block, so the failure is kept here and the record
    // is restored after the handler.
    std::exception_ptr failure;
    try {
        co_await inputs.updateConfirmedWhere(idMatch(*edit.legId), edit.leg);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    try {
        co_await inputs.updateConfirmedWhere(idMatch(edit.recordId), edit.recordBefore);
    } catch (const std::exception& e) {
        // The leg's failure is what the user hears about; this one only in the log.
        logLine(kTag, QStringLiteral("could not restore a record whose leg failed: ") + QString::fromUtf8(e.what()));
    }
    std::rethrow_exception(failure);
}
