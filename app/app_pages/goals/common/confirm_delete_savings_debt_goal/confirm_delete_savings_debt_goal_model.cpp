#include "app_pages/goals/common/confirm_delete_savings_debt_goal/confirm_delete_savings_debt_goal_model.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "app_pages/goals/savings/savings_strings.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteSavingsDebtGoalModel::ConfirmDeleteSavingsDebtGoalModel(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ConfirmDeleteSavingsDebtGoalModel::itemChanged);
}

void ConfirmDeleteSavingsDebtGoalModel::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit itemChanged();
}

void ConfirmDeleteSavingsDebtGoalModel::setItem(const QVariantMap& row) {
    if (row == item_) return;
    item_ = row;
    emit itemChanged();
}

QString ConfirmDeleteSavingsDebtGoalModel::question() const {
    // A loan may have no title: it is named by the person instead.
    QString name = item_.value(QStringLiteral("title")).toString();
    if (name.isEmpty()) name = item_.value(QStringLiteral("counterparty_name")).toString();
    return SavingsStrings::removeQuestion(name);
}

QCoro::QmlTask ConfirmDeleteSavingsDebtGoalModel::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteSavingsDebtGoalModel::runDelete() {
    const qint64 id = item_.value(QStringLiteral("id")).toLongLong();
    if (id == 0 || deleting_) co_return false;
    QPointer<ConfirmDeleteSavingsDebtGoalModel> self(this);
    deleting_ = true;
    emit deletingChanged();
    using RecordKind = LinkedRecordRepository::RecordKind;
    const RecordKind kind = kind_ == Kind::Savings ? RecordKind::Savings
                            : kind_ == Kind::Loan  ? RecordKind::Loan
                                                   : RecordKind::Debt;
    QList<qint64> ids;
    ids.append(id);
    bool done = true;
    try {
        co_await RepositoryRegistry::instance().linkedRecords().deleteRecords(kind, ids);
    } catch (const std::exception& e) {
        const QString tag = QStringLiteral("[ConfirmDeleteSavingsDebtGoal]");
        // The loan pages tell why a delete failed.
        if (kind_ == Kind::Loan)
            reportFailedWriteWithReason(tag, QStringLiteral("delete"), e, FFLocalizations::of().getText(QStringLiteral("common.delete_failed")));
        else
            reportFailedWrite(tag, QStringLiteral("delete"), e);
        done = false;
    }
    if (!self) co_return done;
    deleting_ = false;
    emit deletingChanged();
    if (!done) co_return false;
    emit deleted();
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
    co_return true;
}
