/*
 * Drives the copy sheet from loading wallets, through choosing a source and ticking plan lines, to
 * copying and closing. load fetches the joined wallets and their categories once; runSelectWallet
 * then needs only the subcategories to build the plan, and runCopy carries out the ticked lines.
 * Every wait may outlast the sheet or the user's choice, so the coroutines check a guarded
 * pointer, closed_ and, for a wallet choice, a counter before touching members again. body derives
 * what to show from the flags these steps set.
 */
#include "component/category/copy_categories/copy_categories_sheet_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/category_copy_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "services/category_copy/category_copy_run.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[CopyCategories]");

QList<qint64> idsOf(const QList<CategoryRow>& rows) {
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const CategoryRow& row : rows) ids.append(row.id());
    return ids;
}

}  // namespace

CopyCategoriesSheetState::CopyCategoriesSheetState(qint64 targetWalletId, QString targetWalletName, QObject* parent)
    : QObject(parent), targetWalletId_(targetWalletId), targetWalletName_(std::move(targetWalletName)) {}

// The order is the priority: wallet loading, failure and target problems hide everything about the
// source. An empty plan differs from a plan whose lines all have nothing to do, so the two get
// separate bodies.
CopyCategoriesSheetState::Body CopyCategoriesSheetState::body() const {
    if (loadingWallets_) return Body::LoadingWallets;
    if (loadFailed_) return Body::LoadFailed;
    if (noTarget_) return Body::NoTarget;
    if (notOwner_) return Body::NotOwner;
    if (!selectedSource_) return sourceWallets_.isEmpty() ? Body::NoOtherWallet : Body::WalletList;
    if (loadingCategories_) return Body::LoadingCategories;
    if (plan_.isEmpty()) return Body::PlanEmpty;
    if (copyable().isEmpty()) return Body::NothingToAdd;
    return Body::CategoryList;
}

bool CopyCategoriesSheetState::showSelectAll() const {
    return selectedSource_ && !loadingCategories_ && !noTarget_ && !notOwner_ && !copyable().isEmpty();
}

// No loading check is needed, as choosing a wallet clears the plan before loading. The source
// check is needed, because back leaves the old plan in place.
bool CopyCategoriesSheetState::showCopyButton() const {
    return selectedSource_ && !noTarget_ && !notOwner_ && !copyable().isEmpty();
}

QVariantList CopyCategoriesSheetState::walletRows() const {
    QVariantList rows;
    for (const WalletWithMembersRow& wallet : sourceWallets_) {
        const qint64 id = wallet.id().value_or(0);
        rows.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("name"), wallet.name().value_or(QString())},
                                {QStringLiteral("credit"), wallet.type() == u"credit"},
                                {QStringLiteral("categoryCount"), categoriesByWallet_.value(id).size()}});
    }
    return rows;
}

QList<CategoryCopyItem> CopyCategoriesSheetState::copyable() const {
    QList<CategoryCopyItem> lines;
    for (const CategoryCopyItem& item : plan_)
        if (item.hasWork()) lines.append(item);
    return lines;
}

// Lines without work are ignored, so with no copyable line at all this is true.
bool CopyCategoriesSheetState::allSelected() const {
    for (const CategoryCopyItem& item : plan_)
        if (item.hasWork() && !selection_.contains(item.source.id())) return false;
    return true;
}

// Lines without work are included too, marked by hasWork, so the list can still show what the
// target already has.
QVariantList CopyCategoriesSheetState::linesOfType(const QString& type) const {
    QVariantList lines;
    for (const CategoryCopyItem& item : plan_) {
        if (item.source.type() != type) continue;
        const QString icon = item.source.iconImageUrl().value_or(QString());
        lines.append(QVariantMap{{QStringLiteral("sourceId"), item.source.id()},
                                 {QStringLiteral("title"), item.source.title().value_or(QString())},
                                 {QStringLiteral("iconUrl"), icon.isEmpty() ? fallbackIconUrl() : icon},
                                 {QStringLiteral("hasTarget"), item.target.has_value()},
                                 {QStringLiteral("missingCount"), item.missingSubcategoryTitles.size()},
                                 {QStringLiteral("hasWork"), item.hasWork()},
                                 {QStringLiteral("selected"), selection_.contains(item.source.id())}});
    }
    return lines;
}

QCoro::Task<void> CopyCategoriesSheetState::load() {
    QPointer<CopyCategoriesSheetState> self(this);
    // Read once before the first wait, so the query and the ownership test below use the same
    // user.
    const QString user = signedInUserId();
    try {
        const QList<WalletWithMembersRow> wallets = co_await RepositoryRegistry::instance().wallet().queryJoinedWallets(user);
        std::optional<WalletWithMembersRow> target;
        QList<WalletWithMembersRow> sources;
        QList<qint64> walletIds{targetWalletId_};
        for (const WalletWithMembersRow& wallet : wallets) {
            // The target is taken out of the sources, so a wallet can't be copied into itself, but
            // its id stays in walletIds because the plan compares against its categories.
            if (wallet.id() == targetWalletId_) {
                if (!target) target = wallet;
            } else {
                sources.append(wallet);
                if (const std::optional<qint64> id = wallet.id()) walletIds.append(*id);
            }
        }
        // The pointer is tested first, since closed_ is itself a member of an object that may be
        // gone.
        if (!self || closed_) co_return;
        // Nothing to fill: an archived target is no wallet to copy into (its categories
        // are not the user's to read here either).
        if (!target) {
            noTarget_ = true;
            loadingWallets_ = false;
            emit walletsChanged();
            emit stepChanged();
            co_return;
        }
        const QList<CategoryRow> categories =
            co_await RepositoryRegistry::instance().category().queryForWallets(walletIds);
        if (!self || closed_) co_return;
        // Members are filled only after both queries have succeeded, so a failed load leaves no
        // half-filled lists.
        for (const CategoryRow& category : categories) {
            if (const std::optional<qint64> wallet = category.walletId()) categoriesByWallet_[*wallet].append(category);
        }
        sourceWallets_ = sources;
        notOwner_ = target->userId() != user;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
        if (!self || closed_) co_return;
        loadFailed_ = true;
    }
    // Reached after success and failure alike, so the loading state ends in both cases.
    loadingWallets_ = false;
    emit walletsChanged();
    emit stepChanged();
}

void CopyCategoriesSheetState::selectWallet(qint64 walletId) { startTask(runSelectWallet(walletId), kTag); }

// Shows the loading step at once, then builds the plan from the categories held and freshly read
// subcategories. An id that is not among the source wallets is ignored.
QCoro::Task<void> CopyCategoriesSheetState::runSelectWallet(qint64 walletId) {
    std::optional<WalletWithMembersRow> chosen;
    for (const WalletWithMembersRow& wallet : sourceWallets_)
        if (wallet.id() == walletId) chosen = wallet;
    if (!chosen || closed_) co_return;
    QPointer<CopyCategoriesSheetState> self(this);
    selectedSource_ = chosen;
    loadingCategories_ = true;
    // The former wallet's plan and ticks go before the signals, so nothing of them shows under the
    // new wallet.
    plan_.clear();
    selection_.clear();
    // Marks this choice as the newest. Choosing A gives 1, going back 2, choosing B 3; when A's
    // answer arrives it finds 3 instead of 1 and is dropped.
    const int choice = ++choice_;
    emit stepChanged();
    emit selectionChanged();

    const QList<CategoryRow> sourceCategories = categoriesByWallet_.value(walletId);
    const QList<CategoryRow> targetCategories = categoriesByWallet_.value(targetWalletId_);
    const QList<qint64> sourceIds = idsOf(sourceCategories), targetIds = idsOf(targetCategories);
    QList<SubcategoryRow> subcategories;
    try {
        const QList<qint64> both = sourceIds + targetIds;
        subcategories = co_await RepositoryRegistry::instance().subcategory().queryForCategoryIds(both);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("subcategories failed: ") + QString::fromUtf8(e.what()));
        // A failure of an outdated choice must not replace what the user is looking at now.
        if (!self || closed_ || choice_ != choice) co_return;
        loadingCategories_ = false;
        loadFailed_ = true;
        emit stepChanged();
        co_return;
    }
    if (!self || closed_ || choice_ != choice) co_return;
    // Both wallets' subcategories came from one query; these sets tell them apart by category. A
    // row without a category id counts as 0.
    const QSet<qint64> sourceSet(sourceIds.begin(), sourceIds.end()), targetSet(targetIds.begin(), targetIds.end());
    QList<SubcategoryRow> sourceSubs, targetSubs;
    for (const SubcategoryRow& sub : subcategories) {
        const qint64 category = sub.categoryId().value_or(0);
        if (sourceSet.contains(category)) sourceSubs.append(sub);
        else if (targetSet.contains(category)) targetSubs.append(sub);
    }
    plan_ = planCategoryCopy(sourceCategories, sourceSubs, targetCategories, targetSubs);
    loadingCategories_ = false;
    // Every line with something to copy starts out ticked.
    for (const CategoryCopyItem& item : copyable()) selection_.insert(item.source.id());
    emit stepChanged();
    emit selectionChanged();
}

void CopyCategoriesSheetState::back() {
    if (copying_) return;
    selectedSource_.reset();
    selection_.clear();
    // Makes a subcategory load still under way outdated, so its answer can't fill the plan after
    // the user has left the wallet.
    ++choice_;
    loadingCategories_ = false;
    emit stepChanged();
    emit selectionChanged();
}

void CopyCategoriesSheetState::toggle(qint64 sourceId) {
    if (copying_) return;
    // remove reports whether the id was there, so one call both tests and unticks.
    if (!selection_.remove(sourceId)) selection_.insert(sourceId);
    emit selectionChanged();
}

void CopyCategoriesSheetState::toggleAll() {
    if (copying_) return;
    // Must be read before the selection is cleared. With 3 copyable lines, 2 ticked becomes 3, and
    // 3 ticked becomes none.
    const bool clearOnly = allSelected();
    selection_.clear();
    if (!clearOnly)
        for (const CategoryCopyItem& item : copyable()) selection_.insert(item.source.id());
    emit selectionChanged();
}

QCoro::QmlTask CopyCategoriesSheetState::copy() { return runCopy(); }

// Copies the ticked lines, reports the outcome and closes the sheet with the number created. It
// does nothing while a copy runs, without a selection, for a target the user does not own, or once
// closed.
QCoro::Task<void> CopyCategoriesSheetState::runCopy() {
    if (copying_ || selection_.isEmpty() || notOwner_ || closed_) co_return;
    if (!ensureOnline()) co_return;
    QList<CategoryCopyItem> lines;
    // Collected by value before the wait, so the copy works on a fixed list. Ticked ids whose
    // lines have no work drop out here.
    for (const CategoryCopyItem& item : copyable())
        if (selection_.contains(item.source.id())) lines.append(item);
    if (lines.isEmpty()) co_return;
    QPointer<CopyCategoriesSheetState> self(this);
    // Set before the wait, so a second press returns at the guard above and toggle, toggleAll and
    // back do nothing meanwhile.
    copying_ = true;
    emit copyingChanged();

    CategoryCopyResult outcome;
    bool failed = false;
    try {
        outcome = co_await executeCategoryCopy(lines, targetWalletId_, insertTimeLimitMs_);
    } catch (const CategoryCopyException& e) {
        logLine(kTag, QString::fromUtf8(e.what()));
        // The exception carries what was created before the failure, so a partial copy is still
        // counted.
        outcome = e.result();
        failed = true;
    }
    // 2 categories and 5 subcategories give 7, the number the opener receives.
    const int created = outcome.count + outcome.subcategoryCount;
    // Logged before the closed check, because the rows exist even if the sheet is gone by now.
    if (created > 0) {
        logFirebaseEvent(QStringLiteral("copy_categories"), {{QStringLiteral("count"), outcome.count},
                                                             {QStringLiteral("subcategory_count"), outcome.subcategoryCount},
                                                             {QStringLiteral("existing_wallet"), 1}});
    }
    if (!self || closed_) co_return;
    if (failed) {
        copying_ = false;
        emit copyingChanged();
        showAppSnackBar(CategoryCopyStrings::copyFailed());
        // With nothing created the sheet stays open for another try. After a partial copy it goes
        // on to close, as the plan held here no longer matches the target.
        if (created == 0) co_return;
    } else if (outcome.subcategoryCount > 0) {
        showAppSnackBar(CategoryCopyStrings::copiedWithSubcategories(outcome.count, outcome.subcategoryCount));
    } else {
        showAppSnackBar(CategoryCopyStrings::copied(outcome.count));
    }
    finish(created);
}

// Only the first call counts, so a later one can't change the result or signal twice.
void CopyCategoriesSheetState::finish(int created) {
    if (closed_) return;
    closed_ = true;
    // Stored before the signal, so that a listener reading the result gets the final number.
    result_ = created;
    emit finished();
}
