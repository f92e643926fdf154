#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/goal_record_form_state.h"
#include "app_pages/goals/common/goal_record/goal_record_writes.h"

// Whether a record page adds a record or edits a stored one.
enum class GoalRecordPurpose { Add, Edit };

// What the record pages of the goals whose records are input rows with a leg out of a
// wallet (savings, debts, challenges) add to the goal record form. The add page opens
// dated now with the first wallet chosen, asks the kind's currency question and writes
// the record with, while "Yes" is chosen, its leg. The edit page shows its stored record
// (a withdrawal's sign is the kind's to keep), offers the chips by the wallets' order
// only for a record with a leg, asks "Currency not matching", and updates the record
// and its leg together. Each kind adds its goal's property and its new record's write;
// each page, its stored record's property.
class LinkedGoalRecordFormState : public GoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the linked goal record pages' states")

public:
    LinkedGoalRecordFormState(GoalRecordPurpose purpose, QString screenName, QObject* parent);

    bool showsWallets() const override;

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    bool editing() const { return purpose_ == GoalRecordPurpose::Edit; }
    // What the kind reads once its page opened (after start's own opening).
    virtual void opened() {}
    // The kind's new record, with its leg while one is written (see writeNewRecord).
    virtual QCoro::Task<void> writeNewRecord(Values values) = 0;
    // The message of the add page's question before a leg into a wallet of another
    // currency than the goal's ("Currency not matching", Continue or Cancel).
    virtual QString newRecordCurrencyMessage() const;
    // Writes a new record and, while "Yes" is chosen, its leg with these two labels.
    QCoro::Task<void> writeNew(GoalRecord record, const Values& values, const QString& messageIn,
                               const QString& messageOut, const QString& source);

    // The edit page's stored record: kept, and its note and amount shown.
    void keepStoredRecord(const QVariantMap& row);
    QVariantMap storedRecordMap() const { return storedRecord_.toVariantMap(); }
    const QJsonObject& storedRecord() const { return storedRecord_; }

    QVariantList orderedWallets() const override;
    QCoro::Task<bool> confirmLeg(double typed) override;
    QCoro::Task<void> writeRecord(Values values) override;

private:
    QCoro::Task<bool> confirmOtherCurrency();
    void startAdding();
    void startEditing();
    // The update of the stored record and, with one, its leg (see updateGoalRecord).
    GoalRecordEdit editOf(const Values& values) const;

    GoalRecordPurpose purpose_;
    QString screenName_;
    QJsonObject storedRecord_;
};

// The stored record's leg id; none for a record without one (missing or 0).
std::optional<qint64> storedLegId(const QJsonObject& record);
