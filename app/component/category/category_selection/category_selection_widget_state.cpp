/*
 * Runs the category picker in two modes, chosen by whether `budgetConfig_` is set. In normal mode
 * the tiles are the app state's categories of the current type; in budget mode they are options
 * that span several wallets and may first need missing rows created. A tap goes through
 * runTapTile() to the mode's own handler, then to the owner's callback, and then asks to close.
 * The create sheet comes back through addCategory(). Most steps wait on dialogs, callbacks or the
 * backend, so a guarded pointer is checked before members are used again.
 */
#include "component/category/category_selection/category_selection_widget_state.h"

#include <QJsonObject>
#include <stdexcept>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/category_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[CategorySelection]");
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

QString shownTitle(const QString& title) { return title.isEmpty() ? QStringLiteral("title") : title; }

// A creation run that failed part-way: the error, and the rows made before it.
struct CreateInFailed : std::runtime_error {
    // Keeps only the cause's text, not its type; the rows travel along so that callers can show
    // what was really made.
    CreateInFailed(const std::exception& cause, QList<CategoryRow> made)
        : std::runtime_error(cause.what()), created(std::move(made)) {}
    QList<CategoryRow> created;
};

QVariantMap categoryMap(const CategoryDataStruct& c) {
    return {{QStringLiteral("title"), c.title()},
            {QStringLiteral("id"), c.id()},
            {QStringLiteral("type"), c.type()},
            {QStringLiteral("iconImageUrl"), c.iconImageUrl()}};
}

// The create sheet's callback: the picker may have closed meanwhile.
QCoro::Task<void> addVia(QPointer<CategorySelectionWidgetState> picker, CategoryDataStruct category) {
    // With the picker gone nothing is inserted, because the insert itself happens in
    // addCategory().
    if (picker) co_await picker->addCategory(std::move(category));
}

}  // namespace

CategorySelectionWidgetState::CategorySelectionWidgetState(QObject* parent) : QObject(parent) {
    initConnectivityListener([this] { emit connectionChanged(); });
    // The grid follows the app state's lists.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &CategorySelectionWidgetState::tilesChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &CategorySelectionWidgetState::tilesChanged);
}

CategorySelectionWidgetState::~CategorySelectionWidgetState() {
    disposeConnectivityListener();
    // Ends the wait of a tap that is still asking about coverage.
    if (coverageDialog_) coverageDialog_->dismiss();
}

void CategorySelectionWidgetState::setCategoryType(const QString& type) {
    if (type == categoryType_) return;
    categoryType_ = type;
    emit tilesChanged();
}

void CategorySelectionWidgetState::setBudgetConfig(BudgetCategoryPickerConfig config) {
    // The working copy, which grows as categories are created; the tiles are built from it and not
    // from the config.
    budgetOptions_ = config.options;
    // Later code reads through this pointer without a check, so a config without wallets gets an
    // empty list. The list is shared, so the selection's size is read as it stands at each call.
    if (!config.selectedWalletIds) config.selectedWalletIds = std::make_shared<QList<qint64>>();
    budgetConfig_ = std::move(config);
    emit tilesChanged();
}

// Points into the app state's own list, or is null for a type other than the two. Don't hold the
// pointer, or a reference to an item, across a wait.
const QList<CategoryDataStruct>* CategorySelectionWidgetState::appStateList() const {
    const FFAppState& app = FFAppState::instance();
    if (categoryType_ == kExpense) return &app.categoryListExpense();
    if (categoryType_ == kIncome) return &app.categoryListIncome();
    return nullptr;
}

// Tile indexes count in this filtered list: with options Expense A, Income B, Expense C and type
// Expense, index 1 is C. tiles() and runTapTile() must therefore use the same filter.
QList<BudgetCategoryOption> CategorySelectionWidgetState::visibleBudgetOptions() const {
    QList<BudgetCategoryOption> visible;
    for (const BudgetCategoryOption& option : budgetOptions_)
        if (option.type() == categoryType_) visible << option;
    return visible;
}

bool CategorySelectionWidgetState::showCoverage() const {
    // With a single wallet selected, partial coverage cannot occur, so neither badge nor hint is
    // shown.
    return budgetConfig_ && budgetConfig_->selectedWalletIds->size() > 1;
}

QString CategorySelectionWidgetState::coverageHint() const {
    return showCoverage() ? CategoryStrings::coverageHint(int(budgetConfig_->selectedWalletIds->size())) : QString();
}

QVariantList CategorySelectionWidgetState::tiles() const {
    QVariantList tiles;
    if (budgetConfig_) {
        for (const BudgetCategoryOption& option : visibleBudgetOptions()) {
            // An option may have no icon and gets the default one here; in normal mode the stored
            // URL is passed on as it is.
            QVariantMap tile{{QStringLiteral("title"), shownTitle(option.title())},
                             {QStringLiteral("iconUrl"), option.iconImageUrl().value_or(fallbackIconUrl())}};
            if (showCoverage())
                tile.insert(QStringLiteral("badge"),
                            QVariantMap{{QStringLiteral("walletsCovered"), option.walletsCovered()},
                                        {QStringLiteral("selectedCount"), int(option.selectedWalletIds().size())},
                                        {QStringLiteral("coversEveryWallet"), option.coversEveryWallet()}});
            tiles << tile;
        }
        return tiles;
    }
    if (const QList<CategoryDataStruct>* list = appStateList())
        for (const CategoryDataStruct& category : *list)
            tiles << QVariantMap{{QStringLiteral("title"), shownTitle(category.title())},
                                 {QStringLiteral("iconUrl"), category.iconImageUrl()}};
    return tiles;
}

void CategorySelectionWidgetState::tapTile(int index) { startTask(runTapTile(index), kTag); }

QCoro::Task<void> CategorySelectionWidgetState::runTapTile(int index) {
    // One pick at a time: a tile tapped while another pick runs does nothing.
    if (tapping_) co_return;
    QPointer<CategorySelectionWidgetState> self(this);
    // Set before the first wait, so a quick second tap already finds it.
    tapping_ = true;
    try {
        if (budgetConfig_) {
            const QList<BudgetCategoryOption> visible = visibleBudgetOptions();
            if (index >= 0 && index < visible.size()) co_await tapBudgetOption(visible.at(index));
        } else {
            co_await tapAppStateCategory(index);
        }
    } catch (...) {
        // Lowered on failure as well, or the picker would ignore taps from then on; the exception
        // still goes to the caller.
        if (self) self->tapping_ = false;
        throw;
    }
    if (self) self->tapping_ = false;
}

QCoro::Task<void> CategorySelectionWidgetState::tapAppStateCategory(int index) {
    const QList<CategoryDataStruct>* list = appStateList();
    // The list may have become shorter since the tile was drawn, so the index is checked against
    // its present size.
    if (!list || index < 0 || index >= list->size()) co_return;
    const CategoryDataStruct& item = list->at(index);
    // Copied field by field before the wait, because `item` refers to an entry of the app state's
    // list, which may change while the callback runs.
    CategoryDataStruct picked;
    picked.title = item.title();
    picked.id = item.id();
    picked.type = item.type();
    picked.iconImageUrl = item.iconImageUrl();
    QPointer<CategorySelectionWidgetState> self(this);
    // A local copy keeps the callback alive while it is awaited, even if the picker is destroyed.
    const OnCategorySelected callback = onCategorySelected_;
    if (callback) co_await callback(picked);
    if (!self) co_return;
    // Sent after the callback has finished; if that throws, neither signal goes out and the picker
    // stays open.
    emit categorySelected(categoryMap(picked));
    emit closeRequested();
}

QCoro::Task<void> CategorySelectionWidgetState::tapBudgetOption(BudgetCategoryOption option) {
    QPointer<CategorySelectionWidgetState> self(this);
    BudgetCategoryOption handed = option;
    // An option that already covers the selected wallets skips the dialog and goes straight to the
    // callback.
    if (!option.coversEveryWallet()) {
        const std::optional<CategoryCoverageChoice> choice = co_await showCategoryWalletCoverageDialog(
            *this, option.title(), budgetConfig_->namesFor(option.coveredWalletIds()),
            budgetConfig_->namesFor(option.missingWalletIds()));
        if (!choice || !self) co_return;  // dismissed: nothing is chosen, the picker stays open
        // The other choice hands over the option as it is, with only the wallets it covers now.
        if (*choice == CategoryCoverageChoice::addToAllWallets) {
            QList<qint64> notOwned;
            QList<CategoryRow> created;
            try {
                // Say the option covers wallet 1 and lacks 2 and 3, and the user does not own 3: a
                // row is made for 2, the option handed on covers 1 and 2, a message names 3, and
                // the pick still goes through.
                created = co_await createIn(option.iconImageUrl(), option.title(), option.missingWalletIds(), &notOwned);
            } catch (const CreateInFailed& failed) {
                logLine(kTag, QStringLiteral("adding to the other wallets failed: ") + QString::fromUtf8(failed.what()));
                if (!self) co_return;
                // What was made before the failure is kept and shown; nothing is chosen.
                if (!failed.created.isEmpty()) {
                    putOption(option.withAdditionalRows(failed.created));
                    publishOptions();
                }
                showAppSnackBar(CategoryStrings::writeFailed());
                co_return;
            }
            if (!self) co_return;
            handed = option.withAdditionalRows(created);
            putOption(handed);
            // Published before the selection callback, so the owner's list already holds the new
            // rows when it learns of the pick.
            publishOptions();
            if (!notOwned.isEmpty()) showAppSnackBar(notOwnedText(notOwned));
        }
    }
    const OnBudgetOptionSelected callback = onBudgetOptionSelected_;
    if (callback) co_await callback(handed);
    if (self) emit self->closeRequested();
}

void CategorySelectionWidgetState::attachCreateSheet(QObject* createSheetState) {
    auto* sheet = qobject_cast<CreateCategoryDuringSelectionWidgetState*>(createSheetState);
    // QML passes a plain object; one of another type is ignored.
    if (!sheet) return;
    QPointer<CategorySelectionWidgetState> self(this);
    // The lambda is not a coroutine itself: it passes the pointer on as an argument, which
    // addVia() keeps in its own frame. A coroutine lambda would read its capture after a wait,
    // when the lambda might be gone.
    sheet->setOnCategoryCreated([self](CategoryDataStruct category) { return addVia(self, std::move(category)); });
}

// Exceptions from either mode pass through to the create sheet, which is waiting for this.
QCoro::Task<void> CategorySelectionWidgetState::addCategory(CategoryDataStruct category) {
    if (budgetConfig_)
        co_await addInBudgetMode(std::move(category));
    else
        co_await addInNormalMode(std::move(category));
}

QCoro::Task<void> CategorySelectionWidgetState::addInNormalMode(CategoryDataStruct category) {
    QPointer<CategorySelectionWidgetState> self(this);
    QJsonObject row;
    row.insert(QStringLiteral("type"), categoryType_);
    // The default icon stands in only when the field was never set.
    row.insert(QStringLiteral("icon_image_url"), category.iconImageUrl.isSet() ? category.iconImageUrl() : fallbackIconUrl());
    row.insert(QStringLiteral("title"), category.title());
    row.insert(QStringLiteral("wallet_id"), FFAppState::instance().currentWalletId());
    // If the insert throws, neither the model nor the app state's list has been touched.
    const CategoryRow created = co_await RepositoryRegistry::instance().category().insert(row);
    // Only the model and the signal need the picker; the row exists by now, so it goes into the
    // app state's list even if the picker has closed.
    if (self) self->_model->createdCategory = created;
    CategoryDataStruct listed;
    listed.title = created.title().value_or(QString());
    listed.id = created.id();
    listed.type = created.type().value_or(QString());
    if (const auto icon = created.iconImageUrl()) listed.iconImageUrl = *icon;
    // A category "Food" with id 12 becomes "Food(id:12)".
    listed.titleAndId = listed.title() + QStringLiteral("(id:") + QString::number(created.id()) + QLatin1Char(')');
    // Into the kind's list without notifying the app state: the new category shows last
    // in this grid, and nothing else is written.
    FFAppState& app = FFAppState::instance();
    if (listed.type() == kExpense)
        app.addToCategoryListExpense(listed);
    else
        app.addToCategoryListIncome(listed);
    // The app state sends no change here, so the grid has to be told directly.
    if (self) emit self->tilesChanged();
}

QCoro::Task<void> CategorySelectionWidgetState::addInBudgetMode(CategoryDataStruct category) {
    QPointer<CategorySelectionWidgetState> self(this);
    const QString title = category.title();
    // A copy, because the shared selection may change during the waits below.
    const QList<qint64> selected = *budgetConfig_->selectedWalletIds;
    if (selected.isEmpty()) {
        showAppSnackBar(CategoryStrings::selectWalletFirst());
        co_return;
    }
    std::optional<BudgetCategoryOption> existing;
    for (const BudgetCategoryOption& option : budgetOptions_) {
        // The title must match exactly, case included, and so must the type: an income category of
        // the same name is not a match.
        if (option.type() == categoryType_ && option.title() == title) {
            existing = option;
            break;
        }
    }
    // With wallets 1, 2 and 3 selected and an option that covers 1 and 3, only 2 is a target; a
    // new title targets the three of them.
    const QList<qint64> targets = existing ? existing->missingWalletIds() : selected;
    if (targets.isEmpty()) {
        showAppSnackBar(CategoryStrings::alreadyInEveryWallet(title));
        co_return;
    }
    const QString iconUrl = category.iconImageUrl.isSet() ? category.iconImageUrl() : fallbackIconUrl();
    // Captures this object and the locals by reference, so call it only while the picker exists;
    // both calls below come after that check.
    const auto merge = [this, &existing, &title, &iconUrl](const QList<CategoryRow>& rows) {
        if (existing) {
            // Replaces the entry with the same key, so the category keeps its tile and gains
            // wallets.
            putOption(existing->withAdditionalRows(rows));
        } else if (!rows.isEmpty()) {
            QList<BudgetCategoryOption::WalletCategory> map;
            // A row without a wallet id cannot be assigned to a wallet and is left out; if no row
            // is left, no option is added.
            for (const CategoryRow& row : rows)
                if (const auto wallet = row.walletId()) map.append({*wallet, row.id()});
            if (!map.isEmpty())
                budgetOptions_.append(BudgetCategoryOption(title, categoryType_, iconUrl, map, budgetConfig_->selectedWalletIds));
        }
        publishOptions();
        emit tilesChanged();
    };
    QList<qint64> notOwned;
    QList<CategoryRow> created;
    try {
        created = co_await createIn(iconUrl, title, targets, &notOwned);
    } catch (const CreateInFailed& failed) {
        // The categories made before the failure are kept and listed; the create sheet
        // stays open and says that saving failed.
        if (self && !failed.created.isEmpty()) merge(failed.created);
        // Thrown on with the same text, because the sheet learns of the failure only through an
        // exception.
        throw std::runtime_error(failed.what());
    }
    if (!self) co_return;
    if (!created.isEmpty()) merge(created);
    // Each target has ended up either in `created` or in `notOwned`, and there was at least one,
    // so the message is not empty.
    QStringList message;
    if (!created.isEmpty()) message << CategoryStrings::newCategoryAdded(title, int(created.size()));
    if (!notOwned.isEmpty()) message << notOwnedText(notOwned);
    showAppSnackBar(message.join(QLatin1Char(' ')));
}

// Creates the category in one wallet after another and reports wallets of other owners through
// `notOwned`, which the caller must keep alive while it waits. After the first lines it uses only
// its own copies and the repository, so the run goes on to its end even if the picker closes.
QCoro::Task<QList<CategoryRow>> CategorySelectionWidgetState::createIn(std::optional<QString> iconUrl, QString title,
                                                                       QList<qint64> walletIds, QList<qint64>* notOwned) {
    const QString userId = signedInUserId();
    // Read once, so a change of type during the waits cannot split one run over two types.
    const QString type = categoryType_;
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    QList<CategoryRow> created;
    for (qint64 walletId : walletIds) {
        try {
            if (!co_await categories.isWalletOwner(walletId, userId)) {
                notOwned->append(walletId);
                continue;
            }
            QJsonObject row;
            row.insert(QStringLiteral("type"), type);
            // A missing icon is written as an explicit null, not left out of the row.
            row.insert(QStringLiteral("icon_image_url"), iconUrl ? QJsonValue(*iconUrl) : QJsonValue());
            row.insert(QStringLiteral("title"), title);
            row.insert(QStringLiteral("wallet_id"), walletId);
            created.append(co_await categories.insert(row));
        } catch (const std::exception& e) {
            // Stops the run: if wallets 4 and 5 succeed and 6 fails, the exception carries the
            // rows of 4 and 5, and later wallets are not tried. A failed owner check ends it the
            // same way.
            throw CreateInFailed(e, created);
        }
    }
    co_return created;
}

void CategorySelectionWidgetState::putOption(const BudgetCategoryOption& option) {
    for (BudgetCategoryOption& entry : budgetOptions_) {
        // Replacing in place keeps the tile's position; an option with a new key goes to the end.
        if (entry.key() == option.key()) {
            entry = option;
            emit tilesChanged();
            return;
        }
    }
    budgetOptions_.append(option);
    emit tilesChanged();
}

void CategorySelectionWidgetState::publishOptions() {
    // The receiver gets a list of its own; its changes do not reach the picker's.
    if (onBudgetOptionsChanged_) onBudgetOptionsChanged_(QList<BudgetCategoryOption>(budgetOptions_));
}

QString CategorySelectionWidgetState::notOwnedText(const QList<qint64>& walletIds) const {
    // Without a budget config there are no names to look up, so the text is built from an empty
    // list.
    return CategoryStrings::notAddedToOthersWallets(budgetConfig_ ? budgetConfig_->namesFor(walletIds) : QStringList());
}

void CategorySelectionWidgetState::showCoverageDialog(CategoryCoverageDialogRequest* request) {
    coverageDialog_ = request;
    connect(request, &CategoryCoverageDialogRequest::finished, this, [this, request] {
        // A request that finishes late must not clear a newer one that has taken its place.
        if (coverageDialog_ == request) {
            coverageDialog_ = nullptr;
            emit coverageDialogChanged();
        }
    });
    // Sent once the connection is made, so an answer given straight away from a listener is still
    // noticed.
    emit coverageDialogChanged();
}
