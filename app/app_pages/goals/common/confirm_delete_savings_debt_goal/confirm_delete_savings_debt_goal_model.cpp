/*
 * Supplies the goal-specific parts of the delete dialog: the question, the check for an id and the
 * repository call. The base class runs the delete and calls `deleteTarget()` only after
 * `hasTarget()` holds. The kind picks both the repository's record type and the way a failure is
 * told.
 */
#include "app_pages/goals/common/confirm_delete_savings_debt_goal/confirm_delete_savings_debt_goal_model.h"

#include "kivo/internationalization/ff_localizations.h"
#include "app_pages/goals/common/goal_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteSavingsDebtGoalModel::ConfirmDeleteSavingsDebtGoalModel(QObject* parent)
    : GoalDeleteModel(QStringLiteral("[ConfirmDeleteSavingsDebtGoal]"), parent) {}

void ConfirmDeleteSavingsDebtGoalModel::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit rowChanged();
}

QString ConfirmDeleteSavingsDebtGoalModel::question() const {
    // A loan may have no title: it is named by the person instead.
    QString name = row().value(QStringLiteral("title")).toString();
    if (name.isEmpty()) name = row().value(QStringLiteral("counterparty_name")).toString();
    return GoalStrings::removeQuestion(name);
}

// `toLongLong()` gives 0 for a missing or non-numeric id, so 0 stands for a row that names
// nothing.
bool ConfirmDeleteSavingsDebtGoalModel::hasTarget() const { return row().value(QStringLiteral("id")).toLongLong() != 0; }

QCoro::Task<void> ConfirmDeleteSavingsDebtGoalModel::deleteTarget() {
    using RecordKind = GoalRepository::LinkedGoal;
    // Anything other than savings or loan falls through to debt, so a new kind needs its own
    // branch here.
    const RecordKind kind = kind_ == Kind::Savings ? RecordKind::Savings
                            : kind_ == Kind::Loan  ? RecordKind::Loan
                                                   : RecordKind::Debt;
    QList<qint64> ids;
    ids.append(row().value(QStringLiteral("id")).toLongLong());
    co_await RepositoryRegistry::instance().goals().deleteGoals(kind, ids);
}

QString ConfirmDeleteSavingsDebtGoalModel::failedDeleteLead() const {
    // An empty lead makes the base show its general failure message.
    return kind_ == Kind::Loan ? FFLocalizations::of().getText(QStringLiteral("common.delete_failed")) : QString();
}
