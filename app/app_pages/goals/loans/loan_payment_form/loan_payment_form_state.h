#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/loan_with_total.h"
#include "app_pages/goals/common/goal_kind.h"
#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

// What the add and edit repayment pages add to a goal's record form: the loan as
// "loan", its direction, the user's active wallets read once the page opened (by
// their sequence) with the one `firstChoice` names chosen, its own note and amount
// messages, "Failed to save:" with a short reason, and a question before money moves
// through a wallet of another currency (a repayment is stored in the loan's currency,
// so no rate is needed). Each page adds whether the repayment moves money, its
// opening and its write.
class LoanPaymentFormState : public GoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the repayment pages' states")
    Q_PROPERTY(QVariantMap loan READ goal WRITE setGoal NOTIFY fieldsChanged)
    Q_PROPERTY(bool lent READ lent NOTIFY fieldsChanged)

public:
    using GoalRecordFormState::GoalRecordFormState;

    bool lent() const;

protected:
    LoanWithTotalRow loanRow() const { return LoanWithTotalRow(QJsonObject::fromVariantMap(goal())); }
    QString direction() const { return loanRow().direction().value_or(QString()); }
    // The wallets, once read, with the one `firstChoice` names chosen.
    QCoro::Task<void> loadWallets();
    virtual std::optional<qint64> firstChoice(const QVariantList& wallets) const = 0;

    QString itemRequiredKey() const override { return QStringLiteral("loan_payment_form.item_empty"); }
    QString amountMessageKey() const override { return goalKind(GoalKindId::Loan).amountRequiredKey; }
    QString logTag() const override { return QStringLiteral("[LoanPaymentForm]"); }
    QString failedSaveLead() const override;
    QCoro::Task<bool> confirmLeg(double typed) override;
};
