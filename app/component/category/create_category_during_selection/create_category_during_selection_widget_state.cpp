/*
 * Builds a category record from the form and hands it to the opener twice over: first through the
 * awaited callback, then through the categoryCreated signal. It also listens to connectivity for
 * as long as it lives.
 */
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"

#include <QPointer>

#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/internationalization/ff_localizations.h"

CreateCategoryDuringSelectionWidgetState::CreateCategoryDuringSelectionWidgetState(QObject* parent)
    : CategoryFormState(parent) {
    // The listener captures this, so the destructor has to dispose of it.
    initConnectivityListener([this] { emit connectionChanged(); });
}

CreateCategoryDuringSelectionWidgetState::~CreateCategoryDuringSelectionWidgetState() { disposeConnectivityListener(); }

void CreateCategoryDuringSelectionWidgetState::setCategoryType(const QString& type) {
    if (type == categoryType_) return;
    categoryType_ = type;
    emit formChanged();
}

QString CreateCategoryDuringSelectionWidgetState::emptyTitleMessage() const {
    return FFLocalizations::of().getText(QStringLiteral("6s68n5uk"));  // "Category title must not be empty!"
}

QString CreateCategoryDuringSelectionWidgetState::iconBeforePick() const {
    return categoryIconUrl(QStringLiteral("General%20Misc/tap.png"));
}

QCoro::Task<bool> CreateCategoryDuringSelectionWidgetState::write(QString title) {
    QPointer<CreateCategoryDuringSelectionWidgetState> self(this);
    CategoryDataStruct category;
    category.title = title;
    category.type = categoryType_;
    category.iconImageUrl = shownIconUrl();
    // A copy in the coroutine's frame keeps the function and its captures alive while it is
    // awaited, even if the sheet is destroyed or given another callback.
    const OnCategoryCreated callback = onCategoryCreated_;
    if (callback) co_await callback(category);
    // Reached only when the callback didn't throw. If the sheet has gone meanwhile, the signal is
    // left out but the save still counts as done.
    if (self)
        emit self->categoryCreated({{QStringLiteral("title"), title},
                                    {QStringLiteral("type"), category.type()},
                                    {QStringLiteral("iconImageUrl"), category.iconImageUrl()}});
    co_return true;
}
