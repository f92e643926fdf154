#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>

#include "app_pages/goals/common/goal_delete/goal_delete_model.h"

// What the delete dialogs of a goal's records (a deposit, a repayment, a challenge
// record) share: the record, the four texts of the question, and the delete of the
// record with its wallet leg (when it has one) in one backend request, both or
// neither, then of their local copies. Each dialog gives its texts' keys.
class GoalRecordDeleteModel : public GoalDeleteModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal record delete dialogs' models")
    // The question's texts, in the language shown.
    Q_PROPERTY(QString title READ title NOTIFY rowChanged)
    Q_PROPERTY(QString message READ message NOTIFY rowChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY rowChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY rowChanged)
    // The record's row (its "id" and "linking_transfer_id" are read).
    Q_PROPERTY(QVariantMap record READ row WRITE setRow NOTIFY rowChanged)
public:
    void setRecord(const QVariantMap& row) { setRow(row); }
    QString title() const { return text(0); }
    QString message() const { return text(1); }
    QString cancelText() const { return text(2); }
    QString confirmText() const { return text(3); }

protected:
    using GoalDeleteModel::GoalDeleteModel;

    // The catalogue keys of the dialog's texts: title, message, cancel, confirm.
    virtual const std::array<const char*, 4>& textKeys() const = 0;
    bool hasTarget() const override;
    QCoro::Task<void> deleteTarget() override;

private:
    QString text(int part) const;
};
