/*
 * Chooses the dialog's texts by kind and leaves the delete itself to the base class.
 */
#include "app_pages/goals/common/confirm_delete_savings_debt_record/confirm_delete_savings_debt_record_model.h"

ConfirmDeleteSavingsDebtRecordModel::ConfirmDeleteSavingsDebtRecordModel(QObject* parent)
    : GoalRecordDeleteModel(QStringLiteral("[ConfirmDeleteSavingsDebtRecord]"), parent) {}

void ConfirmDeleteSavingsDebtRecordModel::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit rowChanged();
}

const std::array<const char*, 4>& ConfirmDeleteSavingsDebtRecordModel::textKeys() const {
    // Static because a reference is returned. The order is title, message, cancel, confirm; the
    // two sets differ only in the message.
    static const std::array<const char*, 4> savings{"5ps0ilrf", "7ee5x500", "yg30yhwg", "msj2yj8z"};
    static const std::array<const char*, 4> debt{"5ps0ilrf", "7y8bipp0", "yg30yhwg", "msj2yj8z"};
    return kind_ == Kind::Savings ? savings : debt;
}
