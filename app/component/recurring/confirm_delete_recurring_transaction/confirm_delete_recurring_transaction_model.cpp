/*
 * Deletes the recurring definition handed in by the view and tells the outcome by a result and a
 * signal. Both the QML call and C++ callers run through runDelete, which lets one deletion run at
 * a time.
 */
#include "component/recurring/confirm_delete_recurring_transaction/confirm_delete_recurring_transaction_model.h"

#include <QPointer>

#include "kivo/util/log.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"

namespace {
const QString kTag = QStringLiteral("[RecurringDelete]");
}

ConfirmDeleteRecurringTransactionModel::ConfirmDeleteRecurringTransactionModel(QObject* parent) : QObject(parent) {}

void ConfirmDeleteRecurringTransactionModel::setDefinition(const QVariantMap& row) {
    row_ = RecurringTransactionsViewRow(QJsonObject::fromVariantMap(row));
    emit definitionChanged();
}

QCoro::QmlTask ConfirmDeleteRecurringTransactionModel::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteRecurringTransactionModel::runDelete() {
    const std::optional<qint64> id = row_.getField<qint64>(QStringLiteral("id"));
    // A second press during a running deletion ends here with false and sends nothing.
    if (deleting_ || !id) co_return false;
    QPointer<ConfirmDeleteRecurringTransactionModel> self = this;
    deleting_ = true;
    try {
        co_await RepositoryRegistry::instance().recurring().remove(*id);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        // Cleared so that the user can try again.
        if (self) deleting_ = false;
        co_return false;
    }
    // The dialog went away during the wait: the row is deleted all the same, but no member may be
    // touched and no signal sent.
    if (!self) co_return true;
    deleting_ = false;
    emit deleted();
    co_return true;
}
