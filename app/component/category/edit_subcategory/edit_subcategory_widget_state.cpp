/*
 * Fills the shared category form with a subcategory's title and writes the trimmed result back by
 * the row's id. The row is a copy taken in setSubcategory(), which also restarts the form.
 */
#include "component/category/edit_subcategory/edit_subcategory_widget_state.h"

#include <QPointer>

#include "component/category/category_form/category_owner_check.h"
#include "kivo/internationalization/ff_localizations.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"

void EditSubcategoryWidgetState::setSubcategory(const QVariantMap& row) {
    row_ = SubcategoryViewRow(QJsonObject::fromVariantMap(row));
    reset();
}

void EditSubcategoryWidgetState::reset() {
    CategoryFormState::reset();
    setInitialTitle(row_.subcategoryTitle().value_or(QString()));
}

QString EditSubcategoryWidgetState::emptyTitleMessage() const {
    return FFLocalizations::of().getText(QStringLiteral("0iost3wf"));  // "Category title must not be empty!"
}

QCoro::Task<bool> EditSubcategoryWidgetState::write(QString title) {
    QPointer<EditSubcategoryWidgetState> self(this);
    const std::optional<qint64> id = row_.subcategoryId();
    // Without an id there is no row to update, so the save ends before the owner check.
    if (!id) co_return false;
    const qint64 walletId = row_.data().value(QStringLiteral("wallet_id")).toInteger();
    // False means nothing was written: the owner check refused, or the sheet was destroyed while
    // it ran.
    if (!co_await confirmWalletOwner(walletId) || !self) co_return false;
    QJsonObject change;
    change.insert(QStringLiteral("title"), title);
    co_await RepositoryRegistry::instance().subcategory().update(*id, change);
    co_return true;
}
