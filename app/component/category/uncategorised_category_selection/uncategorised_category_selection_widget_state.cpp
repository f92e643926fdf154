/*
 * Offers the categories that the app state lists for the entry's type, moves the saved row to the
 * picked one and closes with a single result. A pick runs through runChooseCategory, which updates
 * the row, then has the rule learned, then calls close; keeping the entry goes straight to close.
 * A category created here joins the app state and the end of the offered list, and still has to be
 * picked.
 */
#include "component/category/uncategorised_category_selection/uncategorised_category_selection_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"

namespace {
const QString kTag = QStringLiteral("[UncategorisedSheet]");
}

UncategorisedCategorySelectionWidgetState::UncategorisedCategorySelectionWidgetState(std::optional<InputRow> row,
                                                                                     QString type, QObject* parent)
    : QObject(parent), row_(std::move(row)), type_(std::move(type)) {
    // The list is taken once, at construction. A type other than these two leaves it empty, so no
    // index is valid in runChooseCategory.
    if (type_ == u"Expense") offered_ = FFAppState::instance().categoryListExpense();
    else if (type_ == u"Income") offered_ = FFAppState::instance().categoryListIncome();
    initConnectivityListener([this] { emit connectionChanged(); });
}

QString UncategorisedCategorySelectionWidgetState::item() const {
    // Without a row, or with a row whose item is empty, the word "item" stands in.
    const QString item = row_ ? row_->data().value(QStringLiteral("item")).toString() : QString();
    return item.isEmpty() ? QStringLiteral("item") : item;
}

QVariantList UncategorisedCategorySelectionWidgetState::categories() const {
    QVariantList list;
    for (const CategoryDataStruct& c : offered_) {
        const QString icon = c.iconImageUrl.isSet() && !c.iconImageUrl().isEmpty() ? c.iconImageUrl() : fallbackIconUrl();
        list.append(QVariantMap{{QStringLiteral("id"), c.id()},
                                {QStringLiteral("title"), c.title().isEmpty() ? QStringLiteral("title") : c.title()},
                                {QStringLiteral("iconImageUrl"), icon}});
    }
    return list;
}

void UncategorisedCategorySelectionWidgetState::chooseCategory(int index) { startTask(runChooseCategory(index), kTag); }

QCoro::Task<void> UncategorisedCategorySelectionWidgetState::runChooseCategory(int index) {
    // A second tap is dropped while the first one's update runs, as is a tap after closing or an
    // index outside the list: with 4 categories, 0 to 3 pass.
    if (selectionMade_ || closed_ || index < 0 || index >= offered_.size()) co_return;
    selectionMade_ = true;
    errorText_.clear();
    emit selectionChanged();
    QPointer<UncategorisedCategorySelectionWidgetState> self = this;
    // A copy, since a category created during the awaits below appends to offered_ and could move
    // its elements.
    const CategoryDataStruct chosen = offered_[index];
    if (row_) {
        QJsonObject match;
        match.insert(QStringLiteral("id"), row_->id());
        QJsonObject change;
        change.insert(QStringLiteral("category_id"), chosen.id());
        QString failure;
        try {
            co_await RepositoryRegistry::instance().input().updateConfirmedWhere(match, change);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        // The sheet may be destroyed while the update is pending; its members can't be touched
        // then.
        if (!self) co_return;
        if (!failure.isEmpty()) {
            // The entry stays Uncategorised; the user may pick again.
            logLine(kTag, QStringLiteral("update failed: ") + failure);
            errorText_ = failure;
            selectionMade_ = false;
            emit selectionChanged();
            co_return;
        }
        // The entry has moved: the choice stands, even when its rule is not learned.
        co_await CategorisationRuleService::learnAfterSave(row_->data().value(QStringLiteral("item")).toString(),
                                                           chosen.title(), kTag);
        if (!self) co_return;
    }
    close(chosen);
}

void UncategorisedCategorySelectionWidgetState::keepUncategorised() { close(std::nullopt); }

void UncategorisedCategorySelectionWidgetState::close(std::optional<CategoryDataStruct> choice) {
    // The first close wins; a later one neither replaces the result nor emits finished again.
    if (closed_) return;
    closed_ = true;
    // The result is stored before finished is emitted, because the presenter reads result() as
    // soon as that signal wakes it.
    result_ = std::move(choice);
    disposeConnectivityListener();
    emit closedChanged();
    emit finished();
}

QCoro::QmlTask UncategorisedCategorySelectionWidgetState::createCategory(const QString& title, const QString& iconUrl) {
    return runCreateCategory(title, iconUrl);
}

// The strings are taken by value so that the coroutine owns them across the await; the references
// given to createCategory may be gone by then.
QCoro::Task<void> UncategorisedCategorySelectionWidgetState::runCreateCategory(QString title, QString iconUrl) {
    QPointer<UncategorisedCategorySelectionWidgetState> self = this;
    QJsonObject columns;
    columns.insert(QStringLiteral("type"), type_);
    columns.insert(QStringLiteral("icon_image_url"), iconUrl.isEmpty() ? fallbackIconUrl() : iconUrl);
    columns.insert(QStringLiteral("title"), title);
    columns.insert(QStringLiteral("wallet_id"), FFAppState::instance().currentWalletId());
    // If the insert throws, the coroutine ends here, before the app state or the offered list has
    // changed.
    const CategoryRow created = co_await RepositoryRegistry::instance().category().insert(columns);
    // asCreated keeps what was entered and has no id; listed takes the stored row's values, with
    // fallbacks for null columns.
    CategoryDataStruct asCreated;
    asCreated.title = title;
    asCreated.type = type_;
    asCreated.iconImageUrl = iconUrl.isEmpty() ? fallbackIconUrl() : iconUrl;
    CategoryDataStruct listed;
    listed.title = created.title().value_or(QString());
    listed.id = created.id();
    listed.type = created.type().value_or(type_);
    listed.iconImageUrl = created.iconImageUrl().value_or(fallbackIconUrl());
    // A title of Food with id 12 gives "Food(id:12)".
    listed.titleAndId = listed.title() + QStringLiteral("(id:") + QString::number(created.id()) + QLatin1Char(')');
    FFAppState& app = FFAppState::instance();
    if (listed.type() == u"Expense") {
        app.addToCategoryListExpense(listed);
        app.addToDefaultCategoryExpense(asCreated);
    } else {
        app.addToCategoryListIncome(listed);
        app.addToDefaultCategoryIncome(asCreated);
    }
    if (!self) co_return;
    _model->createdCategory = created;
    offered_.append(listed);
    emit categoriesChanged();
}
