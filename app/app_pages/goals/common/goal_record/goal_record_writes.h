#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/transfer/add_transfer/transfer_shape_writer.h"

class InputRepository;

// A goal's record as the goal sees it (savings, a challenge's savings, a debt): the
// row that points at the goal. Its amount is in the goal's currency.
struct GoalRecord {
    QString type;        // "Savings", "Challenge" or "Debt"
    QString goalColumn;  // the record's link: "savings_id" or "debt_id"
    QString legColumn;   // the leg's link: "linking_savings_id" or "linking_debt_id"
    qint64 goalId = 0;
    QString goalCode;  // the goal's currency
    QString item;
    double amount = 0;
    QString date;           // serialised
    QJsonObject bothRows;   // columns record and leg both carry (a challenge's id)
};

// The wallet a record's money comes out of, and the labels its leg shows.
struct GoalRecordLeg {
    qint64 walletId = 0;
    QString walletCode;
    QString messageIn;
    QString messageOut;
};

// The leg's amount columns in its wallet's currency: the record's amount when the
// currencies match (and no conversion columns), else at the day's rate with the typed
// amount and the goal's currency kept as the original. None: no rate between them.
std::optional<QJsonObject> legAmountColumns(double amount, const QString& goalCode, const QString& walletCode);

// The record and, with a leg, the leg that moves the money out of the wallet. The leg
// must have a rate (see legAmountColumns); the caller refuses the save without one.
TransferShape goalRecordShape(const GoalRecord& record, const std::optional<GoalRecordLeg>& leg,
                              const QString& source);

// Writes record and leg whole or not at all (see writeTransferShape).
QCoro::Task<WrittenTransferShape> writeGoalRecord(InputRepository& inputs, GoalRecord record,
                                                  std::optional<GoalRecordLeg> leg, QString source);

// An edit of a record and, when it has one, its leg: the record's new columns and what
// it held before, the leg's id and new columns.
struct GoalRecordEdit {
    qint64 recordId = 0;
    QJsonObject record;
    QJsonObject recordBefore;
    std::optional<qint64> legId;
    QJsonObject leg;
};

// Updates the record, then the leg. When the leg's update fails, the record gets its
// earlier columns back (best effort, logged) and the failure is rethrown, so the pair
// never disagrees on amount, note or date.
QCoro::Task<void> updateGoalRecord(InputRepository& inputs, GoalRecordEdit edit);
