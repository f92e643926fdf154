/*
 * Holds the category row the dialog was given and answers the delete flow's questions from it:
 * which id to delete, in which wallet, and how.
 */
#include "component/category/confirm_delete_category/confirm_delete_category_widget_state.h"

#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

void ConfirmDeleteCategoryWidgetState::setCategory(const QVariantMap& row) {
    row_ = CategoryViewRow(QJsonObject::fromVariantMap(row));
    emit categoryChanged();
}

std::optional<qint64> ConfirmDeleteCategoryWidgetState::rowId() const {
    // The title is tested before the id is handed out, so an Uncategorised row yields none.
    if (CategoryRepository::isUncategorisedTitle(row_.title())) return std::nullopt;
    return row_.id();
}

qint64 ConfirmDeleteCategoryWidgetState::walletId() const {
    // A missing or non-numeric value gives 0.
    return row_.data().value(QStringLiteral("wallet_id")).toInteger();
}

QCoro::Task<void> ConfirmDeleteCategoryWidgetState::remove(qint64 id) {
    co_await RepositoryRegistry::instance().category().remove(id);
}
