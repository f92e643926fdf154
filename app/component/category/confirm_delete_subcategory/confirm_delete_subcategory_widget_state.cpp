/*
 * Keeps the subcategory row set from outside and hands the deletion itself to the subcategory
 * repository.
 */
#include "component/category/confirm_delete_subcategory/confirm_delete_subcategory_widget_state.h"

#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"

void ConfirmDeleteSubcategoryWidgetState::setSubcategory(const QVariantMap& row) {
    row_ = SubcategoryViewRow(QJsonObject::fromVariantMap(row));
    emit subcategoryChanged();
}

qint64 ConfirmDeleteSubcategoryWidgetState::walletId() const {
    // Gives 0 when the row has no numeric wallet id.
    return row_.data().value(QStringLiteral("wallet_id")).toInteger();
}

QCoro::Task<void> ConfirmDeleteSubcategoryWidgetState::remove(qint64 id) {
    // A failure in the repository passes on to whoever awaits this task.
    co_await RepositoryRegistry::instance().subcategory().remove(id);
}
