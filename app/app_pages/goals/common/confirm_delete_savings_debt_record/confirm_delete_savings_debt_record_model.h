#pragma once

#include <QtQml/qqmlregistration.h>
#include <array>

#include "app_pages/goals/common/goal_delete/goal_record_delete_model.h"

// Asks before a savings record or a debt repayment is deleted with its wallet leg
// (GoalRecordDeleteModel has the rest).
class ConfirmDeleteSavingsDebtRecordModel : public GoalRecordDeleteModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY rowChanged)
public:
    enum class Kind { Savings, Debt };
    Q_ENUM(Kind)

    explicit ConfirmDeleteSavingsDebtRecordModel(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);

protected:
    const std::array<const char*, 4>& textKeys() const override;

private:
    Kind kind_ = Kind::Savings;
};
