/*
 * Runs the budget page: it loads the budgets of the chosen wallets, turns them into ready-made
 * card maps, and handles selection, deletion and the ways to other pages. Loading and drawing are
 * separate steps. _loadBudgetData stores the rows and an index of their transactions, and
 * rebuildCards computes the records and cards from those, so a new format, language or selection
 * needs no read. The wallet scope lives in the app state, and must be set there before a load,
 * which takes its filter from it.
 */
#include "app_pages/budget/budget/budget_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "component/budget/budget_progress/budget_progress_inputs.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "kivo/custom_functions/budget_period.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/auth_strings.h"
#include "l10n/budget_strings.h"
#include "l10n/list_selection_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/budget_repository.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[Budget]");

QString amountText(double amount, const QString& symbol) {
    // The format is baked into the text here, and the cards store that text. That is why a change
    // of the app state has to rebuild them.
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol.isEmpty() ? QStringLiteral("$") : symbol, f.dotSeparator(),
                        f.currencyAfter());
}

}  // namespace

BudgetWidgetState::BudgetWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        rebuildCards();
        emit scopeChanged();
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        // The cards hold finished sentences and dates in the old language, so a signal alone would
        // not renew them.
        rebuildCards();
        emit selectionChanged();
        emit scopeChanged();
    });
}

BudgetWidgetState::~BudgetWidgetState() { disposeConnectivityListener(); }

double BudgetWidgetState::_budgetSpentRatio(double spent, double budget) { return budgetSpentRatio(spent, budget); }

void BudgetWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] { emit loadingChanged(); });
    // Must come before reload, which takes its wallet filter from the scope set here.
    _resetToSingleWalletScope();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Budget")}});
    showAll_ = FFAppState::instance().budgetShowAll();
    emit scopeChanged();
    reload();
    // Put off to the next turn of the event loop, so the budgets are asked for first. That first
    // load does not wait for the wallet list.
    QTimer::singleShot(0, this, [this] { startTask(loadOpeningLists(), kTag); });
}

void BudgetWidgetState::_resetToSingleWalletScope() {
    FFAppState& state = FFAppState::instance();
    if (!state.multipleWalletMode()) return;
    // An id of 0 counts as no current wallet, and then the first listed one is taken: with 0 and
    // the list 7, 9 the scope becomes 7 alone. With neither, the list is left as it is.
    std::optional<qint64> id;
    if (state.currentWallet().id() != 0) {
        id = state.currentWallet().id();
    } else if (!state.currentWalletIdList().isEmpty()) {
        id = state.currentWalletIdList().first();
    }
    state.setMultipleWalletMode(false);
    if (id) {
        state.setCurrentWalletIdList({*id});
        state.setCurrentWalletNameList({state.currentWallet().name()});
    }
}

QCoro::Task<void> BudgetWidgetState::loadOpeningLists() {
    QPointer<BudgetWidgetState> self(this);
    // The task starts running at this call, so the category query is under way while the wallets
    // are fetched. It is awaited below, and scopeChanged goes out once both have ended.
    auto categories = loadCategories();
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (self) wallets_ = std::move(wallets);
    } catch (const std::exception& e) {
        // The wallets stay unset, which is not the same as an empty list: a show-all load then
        // names no wallet ids in its filter.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
    co_await std::move(categories);
    if (self) emit scopeChanged();
}

QCoro::Task<void> BudgetWidgetState::loadCategories() {
    QPointer<BudgetWidgetState> self(this);
    const qint64 walletId = FFAppState::instance().currentWallet().id();
    try {
        QList<CategoryRow> rows =
            co_await RepositoryRegistry::instance().category().queryForWallet(walletId, QStringLiteral("Expense"));
        // A failure skips this line, so the categories held before remain in use.
        if (self) categories_ = std::move(rows);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("categories failed: ") + QString::fromUtf8(e.what()));
    }
}

void BudgetWidgetState::reload() { startTask(_loadBudgetData(), kTag); }

QCoro::Task<void> BudgetWidgetState::_loadBudgetData() {
    QPointer<BudgetWidgetState> self(this);
    // Numbers this load. When load 2 starts before load 1 has answered, 1 finds latestLoad_ at 2
    // and leaves, and the loading flag stays up for 2 to clear.
    const int load = ++latestLoad_;
    loading_ = true;
    emit loadingChanged();
    FFAppState& state = FFAppState::instance();
    BudgetRepository::WalletIds walletFilter;
    if (state.budgetShowAll()) {
        // While the wallet list has not loaded, the filter is passed on as constructed. Once it
        // has, the filter names each wallet that has an id, and is set even if that list is empty.
        if (wallets_) {
            QList<qint64> ids;
            for (const auto& wallet : *wallets_) {
                if (const auto id = wallet.id()) ids.append(*id);
            }
            walletFilter = ids;
        }
    } else {
        walletFilter = state.currentWalletIdList();
    }
    const QString userId = signedInUserId();
    try {
        BudgetProgressInputs inputs = co_await loadBudgetProgressInputs(userId, walletFilter, Clock::instance().now());
        // Only the latest load is shown, and nothing once the page has closed.
        if (!self || load != latestLoad_) co_return;
        // Started and not awaited, so the cards do not wait for the sync. A load that found no
        // budgets starts none.
        if (!inputs.rows.isEmpty()) startTask(WidgetBudgetSync::instance().sync(true), kTag);
        budgetRows_ = std::move(inputs.rows);
        // Indexed once per load; every rebuild computes the cards from the index.
        transactionIndex_ = BudgetTransactionIndex(inputs.transactions);
        failed_ = false;
    } catch (const std::exception& e) {
        if (!self || load != latestLoad_) co_return;
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
        // Only the flag changes: the rows and the index of the last good load stay, and the
        // rebuild below still makes cards from them.
        failed_ = true;
    }
    // Cleared before rebuildCards sends listChanged, so a handler of either signal already reads
    // the loading as over.
    loading_ = false;
    rebuildCards();
    emit loadingChanged();
}

void BudgetWidgetState::rebuildCards() {
    // Before the first good load there are no rows, and the records stay empty. Later calls
    // recompute them from the held rows for the current time.
    if (budgetRows_) {
        records_ = getBudgetMultiCatInputData(asLinkRows(*budgetRows_), transactionIndex_, Clock::instance().now(),
                                              convertWithExchangeRates)
                       .value_or(QList<BudgetMultiCatInputStruct>());
    }
    // Newest first. A missing creation date becomes an invalid QDateTime, which Qt orders before
    // valid ones, so it sinks to the end: 3 May, none, 5 May becomes 5 May, 3 May, none. The
    // stable sort keeps equal dates in their incoming order, so cards do not swap places between
    // rebuilds.
    std::stable_sort(records_.begin(), records_.end(), [](const auto& a, const auto& b) {
        return a.createdAt().value_or(QDateTime()) > b.createdAt().value_or(QDateTime());
    });
    // The cards must follow the order of records_, because tapCard and editCard use the view's
    // card index to find the record.
    cards_.clear();
    for (const auto& record : records_) cards_.append(cardOf(record));
    emit listChanged();
}

QVariantMap BudgetWidgetState::cardOf(const BudgetMultiCatInputStruct& r) const {
    const FFLocalizations l = FFLocalizations::of();
    const FFAppState& state = FFAppState::instance();
    const BudgetKind read = budgetKind(r);
    const CardKind kind = read == BudgetKind::Expense      ? CardKind::Budget
                          : read == BudgetKind::IncomeGoal ? CardKind::IncomeGoal
                                                           : CardKind::Neither;
    // Strictly greater, so a budget of 100 with exactly 100 spent is still within, with a
    // difference of 0.
    const bool over = r.inputSum() > r.budgetAmount();
    // Only spending budgets are judged. An income goal that is passed stays neutral, though its
    // sentence changes.
    const CardStatus status = kind != CardKind::Budget ? CardStatus::Neutral : over ? CardStatus::Over : CardStatus::Within;
    const QString symbol = r.currencySymbol();
    // The size alone: 120 of 100 and 80 of 100 both give 20, and the sentence tells which way it
    // went.
    const QString difference = amountText(std::abs(r.budgetAmount() - r.inputSum()), symbol);
    const QString amount = amountText(r.budgetAmount(), symbol);
    // The sentence around the coloured difference, by the catalogue's pieces.
    QString before, after;
    // The view reads before, difference, after. With 120 spent of 100, before is empty, the
    // difference is 20, and after starts with " exceeded budget of " followed by 100. The last
    // case leaves both parts empty, and hasSentence is then false.
    switch (kind) {
    case CardKind::Budget:
        after = over ? l.getText(QStringLiteral("6zqvuo8j")) + amount + l.getText(QStringLiteral("4jmmsiab"))  // " exceeded budget of "
                     : l.getText(QStringLiteral("y4ntyzxl")) + amount + l.getText(QStringLiteral("lvcan09s"));  // " remaining from budget of "
        break;
    case CardKind::IncomeGoal:
        if (over) {
            after = BudgetStrings::incomeGoalWording(true, l) + amount + l.getText(QStringLiteral("2dwr1bgl"));
        } else {
            before = l.getText(QStringLiteral("vjs5g2hn"));  // " "
            after = BudgetStrings::incomeGoalWording(false, l) + amount + l.getText(QStringLiteral("wyhjtxpc"));
        }
        break;
    case CardKind::Neither: break;
    }
    // Used twice: the bar's value is clamped to the range 0 to 1, while the percent text is made
    // from the unclamped ratio. A ratio of 1.5 therefore gives a bar value of 1.0 but a text for
    // 1.5.
    const double ratio = _budgetSpentRatio(r.inputSum(), r.budgetAmount());
    const QString recurrence = r.budgetRecurrence();
    const QString& language = l.languageCode();
    // A recurrence without a pattern shows no dates: both texts are then empty.
    const QString pattern = budgetPeriodDatePattern(recurrence);
    QVariantList categories;
    for (const auto& c : r.categoriesData()) {
        // A category without an icon gets a null variant under its key, so each map has the same
        // two keys for the view.
        categories.append(QVariantMap{{QStringLiteral("title"), c.title().isEmpty() ? QStringLiteral("title") : c.title()},
                                      {QStringLiteral("iconUrl"), c.iconImageUrl.held() ? *c.iconImageUrl.held() : QVariant()}});
    }
    // The wallet is named only where cards of several wallets can stand side by side.
    const bool showWallet = state.budgetShowAll() || state.multipleWalletMode();
    return {
        {QStringLiteral("budgetId"), r.budgetId()},
        {QStringLiteral("title"), r.budgetTitle().isEmpty() ? QStringLiteral("title") : r.budgetTitle()},
        {QStringLiteral("kind"), int(kind)},
        {QStringLiteral("status"), int(status)},
        {QStringLiteral("selected"), selection_.contains(r.budgetId())},
        {QStringLiteral("walletLine"), showWallet ? (r.walletName().isEmpty() ? AppStrings::walletName(l) : r.walletName())
                                                  : QString()},
        {QStringLiteral("categories"), categories},
        {QStringLiteral("hasSentence"), kind != CardKind::Neither},
        // Escaped: the view sets them as styled text around the coloured difference.
        {QStringLiteral("sentenceBefore"), before.toHtmlEscaped()},
        {QStringLiteral("difference"), difference.toHtmlEscaped()},
        {QStringLiteral("sentenceAfter"), after.toHtmlEscaped()},
        {QStringLiteral("ratio"), std::clamp(ratio, 0.0, 1.0)},
        {QStringLiteral("percentText"), budgetPercentText(ratio)},
        {QStringLiteral("startText"), pattern.isEmpty() ? QString() : dateTimeFormat(pattern, r.startDate(), language)},
        {QStringLiteral("showsEnd"), budgetPeriodShowsEnd(recurrence)},
        {QStringLiteral("endText"), pattern.isEmpty() ? QString() : dateTimeFormat(pattern, r.endDate(), language)},
    };
}

QString BudgetWidgetState::selectionText() const { return selection_.countText(); }

QString BudgetWidgetState::walletChipText() const {
    const FFAppState& state = FFAppState::instance();
    // With several wallets the chip counts them, so three selected ids give "3" before the
    // catalogue's word; otherwise it names the current one.
    if (state.multipleWalletMode()) {
        return QString::number(state.currentWalletIdList().size()) + u' ' +
               FFLocalizations::of().getText(QStringLiteral("4mmrxzbc"));  // "Wallet"
    }
    const QString name = state.currentWallet().name();
    return name.isEmpty() ? AppStrings::wallet() : name;
}

void BudgetWidgetState::_onLongPress(qint64 budgetId) {
    // False means the press changed nothing, so the rebuild and the signal are spared.
    if (!selection_.longPress(budgetId)) return;
    rebuildCards();
    emit selectionChanged();
}

void BudgetWidgetState::_toggleSelection(qint64 budgetId) {
    if (!selection_.toggle(budgetId)) return;
    // The selected mark is part of each card's map, so the cards have to be made again for it to
    // show.
    rebuildCards();
    emit selectionChanged();
}

void BudgetWidgetState::_toggleSelectionMode() {
    // Works one way only: it empties the selection and never starts one. deleteBudgets relies on
    // this to drop the ids it has just deleted.
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void BudgetWidgetState::tapCard(int index) {
    if (index < 0 || index >= records_.size()) return;
    const BudgetMultiCatInputStruct& record = records_[index];
    if (selection_.active()) {
        _toggleSelection(record.budgetId());
        return;
    }
    FFAppState& state = FFAppState::instance();
    if (record.startDate()) state.setBudgetPeriodStart(*record.startDate());
    if (record.endDate()) state.setBudgetPeriodEnd(*record.endDate());
    if (AppRouter* router = appNavigatorKey().currentRouter()) {
        router->pushNamed(QStringLiteral("BudgetTransaction"),
                          withoutNulls({{QStringLiteral("budgetInputList"), record.serialize()}}));
    }
}

void BudgetWidgetState::pushAndReloadOnReturn(const QString& route, const QList<std::pair<QString, QString>>& query,
                                              bool slideUp) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // The watch is set before the push, so that it is in place when the user comes back. The
    // reload picks up whatever the opened page changed.
    returnWatch_.watch(this, router, [this] { reload(); });
    QVariantMap extra;
    if (slideUp) {
        extra.insert(kTransitionInfoKey,
                     QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300)));
    }
    router->pushNamed(route, query, extra);
}

void BudgetWidgetState::editCard(int index) {
    // The index comes from the view, so one outside the present records is ignored.
    if (index < 0 || index >= records_.size()) return;
    pushAndReloadOnReturn(QStringLiteral("EditBudget"),
                          withoutNulls({{QStringLiteral("selectedBudget"), records_[index].serialize()},
                                        {QStringLiteral("walletList"),
                                         serializeParamList(wallets_, ParamType::SupabaseRow)}}),
                          false);
}

void BudgetWidgetState::createBudgetChosen(const QString& choice) {
    // Any choice other than the two words handled here does nothing.
    if (choice == u"manual") {
        // The current wallet's first expense category (all fields absent when it has none).
        std::optional<CategoryDataStruct> defaultCategory = CategoryDataStruct();
        if (categories_ && !categories_->isEmpty()) {
            const CategoryRow& first = categories_->first();
            defaultCategory->id = first.id();
            defaultCategory->title = first.title();
            defaultCategory->type = first.type();
            defaultCategory->iconImageUrl = first.iconImageUrl();
        }
        pushAndReloadOnReturn(
            QStringLiteral("CreateBudget"),
            withoutNulls({{QStringLiteral("defaultCategory"), serializeParam(defaultCategory, ParamType::DataStruct)},
                          {QStringLiteral("walletList"), serializeParamList(wallets_, ParamType::SupabaseRow)}}),
            true);
    } else if (choice == u"ai") {
        pushAndReloadOnReturn(QStringLiteral("BudgetwithAIEntry"), {}, true);
    }
}

void BudgetWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void BudgetWidgetState::setShowAll(bool on) {
    showAll_ = on;
    // Stored before the reload, which reads the scope from the app state and not from showAll_.
    // The rebuild between them updates the wallet lines of the held cards without waiting for the
    // answer.
    FFAppState::instance().setBudgetShowAll(on);
    emit scopeChanged();
    rebuildCards();
    reload();
}

QVariantList BudgetWidgetState::walletRows() const {
    QVariantList list;
    if (!wallets_) return list;
    for (const auto& w : *wallets_) list.append(w.data().toVariantMap());
    return list;
}

void BudgetWidgetState::walletSelectionChanged() { startTask(_reloadForWalletChange(), kTag); }

void BudgetWidgetState::walletSheetClosed() {
    // Closing the sheet only redraws. The loading belongs to walletSelectionChanged.
    rebuildCards();
    emit scopeChanged();
}

QCoro::Task<void> BudgetWidgetState::_reloadForWalletChange() {
    QPointer<BudgetWidgetState> self(this);
    // Categories come first, so that a budget created after the switch starts from one of the new
    // wallet's. A failed category load is logged there and does not stop the budgets below.
    co_await loadCategories();
    if (!self) co_return;
    emit scopeChanged();
    co_await _loadBudgetData();
}

void BudgetWidgetState::_showDeleteBudgetsDialog() {
    // The ids are passed as a copy, so the dialog's count and the deletion refer to the same
    // budgets even if the selection changes while it is open.
    startTask(deleteBudgets(selection_.ids()), kTag);
}

QCoro::Task<void> BudgetWidgetState::deleteBudgets(QList<qint64> ids) {
    QPointer<BudgetWidgetState> self(this);
    const int n = int(ids.size());
    ConfirmDialogOptions options;
    options.message = BudgetStrings::deleteBudgetsText(n);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed =
        co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(), BudgetStrings::deleteBudgetsTitle(n),
                                      std::move(options));
    // An empty selection ends here even when confirmed, so the repository is not called without
    // ids.
    if (!confirmed || ids.isEmpty()) co_return;
    try {
        co_await RepositoryRegistry::instance().budget().deleteBudgets(ids);
    } catch (const std::exception& e) {
        // The selection stays as it was, so the user can try again.
        logLine(kTag, QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(AuthStrings::somethingWentWrong());
        co_return;
    }
    // By now the budgets are deleted, whether or not the page still exists. Only the refresh of
    // the page is skipped.
    if (!self) co_return;
    // Cleared before the reload, so the cards it builds are not drawn against ids that are gone.
    self->_toggleSelectionMode();
    co_await self->_loadBudgetData();
}
