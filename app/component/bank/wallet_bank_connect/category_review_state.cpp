/*
 * Backs the category check before a history import: it holds the wallet's categories and the
 * number of the user's rules, and gives the view one list per type. load() fills both before the
 * view opens; later a retry or an added category reads the categories again, and closing the rules
 * sheet reads the count again. An empty optional in categories_ stands for a failed lookup, which
 * the view can thus tell from a wallet without categories. Coroutines that touch members after a
 * co_await hold a QPointer, since the object may be gone by then.
 */
#include "component/bank/wallet_bank_connect/category_review_state.h"

#include <QJsonObject>
#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "l10n/category_review_strings.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[bank]");

}  // namespace

CategoryReviewState::CategoryReviewState(qint64 walletId, QObject* parent) : QObject(parent), walletId_(walletId) {}

QCoro::Task<std::optional<QList<CategoryRow>>> CategoryReviewState::loadCategories(qint64 walletId) {
    try {
        const QList<qint64> wallets{walletId};
        co_return co_await RepositoryRegistry::instance().category().queryForWallets(wallets);
    } catch (...) {
        // The failure ends here as an empty optional, not as an exception, so load() still goes on
        // to count the rules.
        logLine(kTag, QStringLiteral("category lookup failed: ") + exceptionText(std::current_exception()));
        co_return std::nullopt;
    }
}

QCoro::Task<int> CategoryReviewState::loadRuleCount() {
    try {
        const auto rules = co_await RepositoryRegistry::instance().categorisationRules().queryOf(signedInUserId());
        co_return int(rules.size());
    } catch (...) {
        logLine(kTag, QStringLiteral("rule lookup failed: ") + exceptionText(std::current_exception()));
        co_return 0;
    }
}

QCoro::Task<void> CategoryReviewState::load() {
    QPointer<CategoryReviewState> self(this);
    std::optional<QList<CategoryRow>> categories = co_await loadCategories(walletId_);
    const int rules = co_await loadRuleCount();
    // Both results wait in locals until this check, and one signal covers them, so the view sees
    // them change together.
    if (!self) co_return;
    categories_ = std::move(categories);
    ruleCount_ = rules;
    emit changed();
}

QVariantMap CategoryReviewState::texts() const {
    return {{QStringLiteral("title"), CategoryReviewStrings::title()},
            {QStringLiteral("subtitle"), CategoryReviewStrings::subtitle()},
            {QStringLiteral("expense"), CategoryReviewStrings::expense()},
            {QStringLiteral("income"), CategoryReviewStrings::income()},
            {QStringLiteral("noneYet"), CategoryReviewStrings::noneYet()},
            {QStringLiteral("lookupFailed"), CategoryReviewStrings::lookupFailed()},
            {QStringLiteral("retry"), CategoryReviewStrings::retry()},
            {QStringLiteral("addNew"), CategoryReviewStrings::addNew()},
            {QStringLiteral("rules"), CategoryReviewStrings::rules()},
            {QStringLiteral("rulesExplanation"), CategoryReviewStrings::rulesExplanation()},
            {QStringLiteral("addRule"), CategoryReviewStrings::addRule()},
            {QStringLiteral("editRules"), CategoryReviewStrings::editRules()},
            {QStringLiteral("startImport"), CategoryReviewStrings::startImport()}};
}

QVariantList CategoryReviewState::section(const QString& type) const {
    QVariantList items;
    for (const CategoryRow& row : categories_.value_or(QList<CategoryRow>{})) {
        // The match is exact and case-sensitive: a row of type "expense" would not show under
        // "Expense".
        if (row.type() != type) continue;
        const QString icon = row.iconImageUrl().value_or(QString());
        items.append(QVariantMap{{QStringLiteral("title"), row.title().value_or(QString())},
                                 {QStringLiteral("iconUrl"), icon.isEmpty() ? fallbackIconUrl() : icon}});
    }
    return items;
}

QCoro::Task<void> CategoryReviewState::reloadCategories() {
    QPointer<CategoryReviewState> self(this);
    std::optional<QList<CategoryRow>> categories = co_await loadCategories(walletId_);
    if (!self) co_return;
    // A failed reload replaces the earlier list too, so the view turns to the retry instead of
    // showing old rows.
    categories_ = std::move(categories);
    emit changed();
}

void CategoryReviewState::retry() { startTask(reloadCategories(), kTag); }

void CategoryReviewState::attachCreateSheet(QObject* createSheetState) {
    auto* sheet = qobject_cast<CreateCategoryDuringSelectionWidgetState*>(createSheetState);
    // The view passes a plain QObject; an object of another class is ignored.
    if (!sheet) return;
    QPointer<CategoryReviewState> self(this);
    QPointer<CreateCategoryDuringSelectionWidgetState> creator(sheet);
    sheet->setOnCategoryCreated([self, creator](CategoryDataStruct category) -> QCoro::Task<void> {
        // The callback may outlive either object, so both are checked when it runs. The type is
        // asked of the sheet at that moment, so one switched after attaching counts.
        if (!self || !creator) co_return;
        co_await self->addCategory(creator->categoryType(), std::move(category));
    });
}

QCoro::Task<void> CategoryReviewState::addCategory(QString type, CategoryDataStruct category) {
    const QString title = category.title.isSet() ? category.title().trimmed() : QString();
    if (title.isEmpty()) co_return;
    for (const CategoryRow& row : categories_.value_or(QList<CategoryRow>{})) {
        // Titles are compared within one type, trimmed and without regard to case: with "Food"
        // under Expense, " food " is refused there but accepted under Income.
        if (row.type() == type && row.title().value_or(QString()).trimmed().compare(title, Qt::CaseInsensitive) == 0) {
            showAppSnackBar(CategoryReviewStrings::duplicate());
            co_return;
        }
    }
    QPointer<CategoryReviewState> self(this);
    const QString icon = category.iconImageUrl.isSet() ? category.iconImageUrl() : QString();
    QJsonObject row;
    row.insert(QStringLiteral("user_id"), signedInUserId());
    row.insert(QStringLiteral("wallet_id"), walletId_);
    row.insert(QStringLiteral("type"), type);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("icon_image_url"), icon.isEmpty() ? fallbackIconUrl() : icon);
    try {
        // A failed insert returns before the reload, so the list on show stays as it was.
        co_await RepositoryRegistry::instance().category().insert(row);
    } catch (...) {
        logLine(kTag, QStringLiteral("add category failed: ") + exceptionText(std::current_exception()));
        showAppSnackBar(CategoryReviewStrings::addFailed());
        co_return;
    }
    // The list is read again instead of extended here, so the new row shows as the repository
    // gives it back.
    if (self) co_await self->reloadCategories();
}

void CategoryReviewState::openRules() { startTask(_openRules(), kTag); }

QCoro::Task<void> CategoryReviewState::_openRules() {
    QPointer<CategoryReviewState> self(this);
    co_await showCategorisationRuleSheet();
    // The sheet hands back no result, so the count is read again whatever the user did in it.
    const int rules = co_await loadRuleCount();
    if (!self) co_return;
    ruleCount_ = rules;
    emit changed();
}

// _reviewCategories in the bank sheet takes this true as the consent to import history.
void CategoryReviewState::startImport() { ViewDialogRequest::finishFor(this, true); }
