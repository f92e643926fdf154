/*
 * Fills the shared category form from a copy of the category's row and writes the edited title and
 * icon back by the row's id. Setting a category resets the form, so edits not yet saved give way
 * to the new row's values.
 */
#include "component/category/edit_category/edit_category_widget_state.h"

#include <QPointer>

#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/category_form/category_owner_check.h"
#include "kivo/internationalization/ff_localizations.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

void EditCategoryWidgetState::setCategory(const QVariantMap& row) {
    row_ = CategoryViewRow(QJsonObject::fromVariantMap(row));
    reset();
}

void EditCategoryWidgetState::reset() {
    // The base reset runs first, so that the title and icon set below are what remains in the
    // form.
    CategoryFormState::reset();
    setInitialTitle(row_.title().value_or(QString()));
    const QString icon = row_.iconImageUrl().value_or(QString());
    setSelectedIcon(icon.isEmpty() ? fallbackIconUrl() : icon);
}

QString EditCategoryWidgetState::emptyTitleMessage() const {
    return FFLocalizations::of().getText(QStringLiteral("eikc6fk5"));  // "Category title must not be empty!"
}

QString EditCategoryWidgetState::iconBeforePick() const { return fallbackIconUrl(); }

QCoro::Task<bool> EditCategoryWidgetState::write(QString title) {
    QPointer<EditCategoryWidgetState> self(this);
    const std::optional<qint64> id = row_.id();
    // Judged by the title the row came with, not by the one typed; a row without an id can't be
    // updated either.
    if (!id || CategoryRepository::isUncategorisedTitle(row_.title())) co_return false;
    const qint64 walletId = row_.data().value(QStringLiteral("wallet_id")).toInteger();
    // The order matters: self is tested after the await has finished, just before shownIconUrl()
    // reads the form.
    if (!co_await confirmWalletOwner(walletId) || !self) co_return false;
    QJsonObject change;
    change.insert(QStringLiteral("title"), title);
    change.insert(QStringLiteral("icon_image_url"), shownIconUrl());
    co_await RepositoryRegistry::instance().category().update(*id, change);
    co_return true;
}
