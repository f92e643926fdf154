#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>

#include "app_pages/goals/common/goal_delete/goal_delete_model.h"

// Asks before a savings record, a debt repayment or a challenge record is deleted, then
// deletes it with its wallet leg (when it has one) in one backend request, both or
// neither, then drops their local copies.
class ConfirmDeleteSavingsDebtRecordModel : public GoalDeleteModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY rowChanged)
    // The record's row (its "id" and "linking_transfer_id" are read).
    Q_PROPERTY(QVariantMap record READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString title READ title NOTIFY rowChanged)
    Q_PROPERTY(QString message READ message NOTIFY rowChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY rowChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY rowChanged)
public:
    enum class Kind { Savings, Debt, Challenge };
    Q_ENUM(Kind)

    explicit ConfirmDeleteSavingsDebtRecordModel(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    void setRecord(const QVariantMap& row) { setRow(row); }
    QString title() const;
    QString message() const;
    QString cancelText() const;
    QString confirmText() const;

protected:
    bool hasTarget() const override;
    QCoro::Task<void> deleteTarget() override;

private:
    const std::array<const char*, 4>& keys() const;
    QString text(int part) const;

    Kind kind_ = Kind::Savings;
};
