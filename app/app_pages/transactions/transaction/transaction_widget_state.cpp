/*
 * Drives the transactions page: it listens to the rows of the selected period and wallets, turns
 * them into list entries, filters them by the search and adds up the totals. Data flows from
 * _watchInputView() through _onFeedRows() and takeEntries() to refilter(), which fills the model.
 * Most user actions write to the shared app state and then call rebuild(), which opens a new feed
 * only when the selection key has changed. Coroutines hold a QPointer to the page and test it
 * after waiting, before they touch members. Selection, deletion and the figures all work on the
 * filtered rows.
 */
#include "app_pages/transactions/transaction/transaction_widget_state.h"

#include <QTimer>
#include <qcoro/qcorosignal.h>

#include "component/period/period_picker/pick_period_value.h"
#include "component/period/period_selection/period_controls.h"
#include "component/period/period_selection/period_swipe_mixin.h"
#include "app_state.h"
#include "l10n/currency_strings.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"
#include "component/wallet/wallet_selection/prune_unavailable_selected_wallets.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/transactions/confirm_delete_transactions_bulk/confirm_delete_transactions_bulk_widget.h"
#include "kivo/custom_functions/amount_text.h"
#include "component/period/period_selection/input_view_cache_key.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "component/period/period_selection/selected_period.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "kivo/util/value_helpers.h"
#include "kivo/widgets/auto_size_group.h"
#include "kivo/widgets/haptic_feedback.h"
#include "component/transactions/transaction_list/transaction_row_record.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "l10n/app_strings.h"
#include "l10n/transactions_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[TxnPage]");

// Loads one of the page's record lists; a failure leaves that list unset and is logged.
template <typename Row>
QCoro::Task<void> loadLookup(QPointer<QObject> page, TransactionLookups* lookups,
                             std::optional<QList<Row>> TransactionLookups::*field, QCoro::Task<QList<Row>> query,
                             QString what) {
    try {
        QList<Row> rows = co_await std::move(query);
        // The lookups are a member of the page, so the pointer to them may be used only while the
        // page is alive.
        if (page) lookups->*field = std::move(rows);
    } catch (const std::exception& e) {
        logLine(kTag, what + QStringLiteral(" load failed: ") + QString::fromUtf8(e.what()));
    }
}

QList<int> asInts(const QList<qint64>& ids) {
    QList<int> out;
    out.reserve(ids.size());
    // Narrowed to int for walletNotWithinAvailableList(), so this relies on wallet ids fitting
    // into an int.
    for (qint64 id : ids) out.append(int(id));
    return out;
}

// Turns a bool task into the void kind that is handed to startTask(); the result is dropped.
QCoro::Task<void> ignoringResult(QCoro::Task<bool> task) { co_await std::move(task); }

void pushNamed(const QString& name, const TextEntries& query = {}, const QVariantMap& extra = {}) {
    // Without a current router the navigation is silently skipped.
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(name, query, extra);
}

}  // namespace

TransactionWidgetState::TransactionWidgetState(QObject* parent) : QObject(parent) {
    swipe_ = new PeriodSwipeMixin([] { return FFAppState::instance().homePageSelectedStats(); },
                                       [this](bool forward) { _navigatePeriod(forward); }, this);
    _totalsTextGroup = new AutoSizeGroup(this);
    // Children of the page by Qt parenting, so they are deleted with it; their own coroutines
    // check for that.
    bankData_ = new BankDataBlockState(this);
    bankStrip_ = new BankSyncStripState(this);
    connect(&FFAppState::instance(), &FFAppState::changed, this, &TransactionWidgetState::onAppStateChanged);
    // showOfflineBanner() reads the network state, so a change there is announced with the loading
    // signal.
    connect(&ConnectivityService::instance(), &ConnectivityService::hasNetworkInterfaceChanged, this,
            &TransactionWidgetState::loadingChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &TransactionWidgetState::rebuild);
    // The feed opens at construction and not in pageShown(), so rows can arrive while startUp() is
    // still loading the lookups; its last rebuild() adds the titles taken from them.
    rebuild();
}

TransactionWidgetState::~TransactionWidgetState() = default;

// ---- feed ---------------------------------------------------------------------------

QString TransactionWidgetState::_inputPeriodKey() const { return inputViewCacheKeyOfSelection(signedInUserId()); }

void TransactionWidgetState::onAppStateChanged() {
    // The app state announces every keystroke of an amount field (a form opened from
    // here): only a change the list depends on builds it again.
    // Such a change leaves the period and the rows as they are.
    if (feed_ && _inputPeriodKey() == _inputStreamKey && TransactionListDisplay::currentSignature() == listSignature_) {
        // The wallet chip and the formatted totals read the app state directly, so they are
        // announced even though the rows stay.
        emit walletsChanged();
        emit totalsChanged();
        return;
    }
    rebuild();
}

void TransactionWidgetState::rebuild() {
    // Goes first, because refilter() needs the feed of the current selection to be the one in
    // place.
    _watchInputView();
    refilter();
    emit searchChanged();
    emit selectionChanged();
    emit walletsChanged();
    emit periodChanged();
}

void TransactionWidgetState::_watchInputView(bool restart) {
    const QString key = _inputPeriodKey();
    // An equal key means the running feed already answers this selection, so rebuild() can be
    // called freely; restart forces a new feed all the same.
    if (feed_ && key == _inputStreamKey && !restart) return;
    _inputStreamKey = key;
    // Marks the next delivery as the first of its feed for _onFeedRows().
    _lastInputRows.reset();
    // A read still running belongs to the previous feed, and its result would overwrite the new
    // selection's rows.
    reading_.cancel();
    // The previous source is cancelled rather than kept paused: nothing reads it again.
    feed_.reset();
    ++feedsStarted_;
    const PeriodRange range = selectedPeriodRange(PeriodSelection::of(FFAppState::instance()));
    const QDateTime start = range.queryStart();
    const QDateTime end = range.queryEnd();
    try {
        Stream<QList<InputViewRow>> source = RepositoryRegistry::instance().input().watchInputView(
            start, end, FFAppState::instance().currentWalletIdList());
        feed_ = source.listen([this](const QList<InputViewRow>& rows) { _onFeedRows(rows); },
                              [this](std::exception_ptr error) { onFeedError(error); });
    } catch (...) {
        // A source that fails to open is handled like one that fails later. feed_ stays empty
        // then, so the next app state change tries again.
        onFeedError(std::current_exception());
    }
}

void TransactionWidgetState::_onFeedRows(const QList<InputViewRow>& rows) {
    // Taken before the next line stores the rows; afterwards each delivery would look like a later
    // one.
    const bool firstOfFeed = !_lastInputRows.has_value();
    _lastInputRows = rows;
    hasList_ = true;
    if (rows.size() <= kRowsReadAtOnce) {
        // A short delivery is read here at once; an older long read finishing after it would put
        // stale rows back.
        reading_.cancel();
        takeEntries(TransactionListEntry::fromRows(rows), totalsCurrencyNow());
        return;
    }
    // A long delivery is read away from the UI thread. A list that shows nothing of this
    // feed yet shows its first screens at once; a list of the feed stays as it is until
    // the new one is read.
    if (firstOfFeed || entries_.isEmpty()) {
        // Taking the first rows requires that many to exist. Only deliveries longer than
        // kRowsReadAtOnce get here, so kRowsShownFirst must not grow beyond that limit.
        takeEntries(TransactionListEntry::fromRows(rows.first(kRowsShownFirst)), totalsCurrencyNow());
    }
    QPointer<TransactionWidgetState> self(this);
    reading_.start(rows, this, [self](QList<TransactionListEntry> entries) {
        self->reading_.finished();
        // No totals currency is given for these entries, so refilter() converts them whenever the
        // display has one, even if it changed during the read.
        self->takeEntries(std::move(entries), std::nullopt);
    });
}

void TransactionWidgetState::takeEntries(QList<TransactionListEntry> entries, std::optional<QString> totalsCurrency) {
    entries_ = std::move(entries);
    entriesTotalsCurrency_ = std::move(totalsCurrency);
    // The flag is needed because the packed rows and the search index still describe the previous
    // entries.
    refilter(true);
    syncLoadingFlag();
    emit loadingChanged();
}

void TransactionWidgetState::onFeedError(std::exception_ptr error) {
    logLine(kTag, QStringLiteral("inputQuery error: ") + exceptionText(error));
    reading_.cancel();
    // The entries stay in memory, but the page counts as having no list, which turns the loading
    // state on until a delivery succeeds.
    hasList_ = false;
    syncLoadingFlag();
    emit loadingChanged();
}

// Rebuilds what is shown from entries_ in a fixed order: conversion, packed rows, search, totals,
// model. Each step reads the result of the one before, and a keystroke skips the first two.
void TransactionWidgetState::refilter(bool entriesChanged) {
    TransactionListDisplay display = TransactionListDisplay::current();
    // Kept so that onAppStateChanged() can tell whether a later change affects the list.
    listSignature_ = display.signature;
    if (display.totalsCurrency != entriesTotalsCurrency_) {
        // The main currency (or whether totals are combined) changed: the kept rows
        // still hold the old conversions.
        TransactionListEntry::convertAllForTotals(entries_);
        entriesTotalsCurrency_ = display.totalsCurrency;
        // The conversion changed the figures inside the entries, so the packed copy has to be made
        // again.
        entriesChanged = true;
    }
    if (entriesChanged) {
        // The entries' figures packed once, for every build and keystroke over them.
        wholeRows_ = TransactionListRows(entries_);
        // The index was built over the old rows; it is made again only when a search needs it.
        searchIndex_.reset();
    }
    if (_searchText.trimmed().isEmpty()) {
        // A search of nothing but spaces counts as no search.
        filtered_ = wholeRows_;
    } else {
        // The delivery's texts laid out once, for every keystroke over it.
        if (!searchIndex_) searchIndex_.emplace(wholeRows_, false);
        filtered_ = searchIndex_->matchingTrimmed(_searchText);
    }
    // Summed over the filtered rows, so the totals follow the search.
    totals_ = periodTotals(filtered_, FFAppState::instance().currentWalletIdList());
    // Read from the lookups at every pass, so lists that arrive later take effect with the next
    // rebuild.
    display.linkedTitles = LinkedRecordTitles::of(lookups_);
    model_.setEntries(filtered_, std::move(display));
    // Set again after the entries, so the selection survives a new delivery and a keystroke.
    model_.setSelectedIds(QSet<qint64>(_selectedIds.begin(), _selectedIds.end()));
    emit totalsChanged();
}

void TransactionWidgetState::syncLoadingFlag() {
    // The flag follows the list one turn of the event loop late, as the view does.
    QTimer::singleShot(0, this, [this] {
        // Read when the timer fires and not when it is set: several calls within one turn settle
        // on the final state, and the later ones stop at the comparison below.
        const bool noRows = !hasList_;
        if (_isLoading == noRows) return;
        _isLoading = noRows;
        emit loadingChanged();
    });
}

// ---- start-up -----------------------------------------------------------------------

void TransactionWidgetState::pageShown() {
    // Showing the page again neither logs the view nor loads a second time.
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Transaction")}});
    QTimer::singleShot(0, this, [this] { startTask(startUp(), kTag); });
}

QCoro::Task<void> TransactionWidgetState::startUp() {
    QPointer<TransactionWidgetState> self(this);
    // The connection comes first; the profile and the record lists are asked for only after it.
    co_await custom_actions::connect();
    if (!self) co_return;
    emit loadingChanged();
    // Not waited for: the strip shows once its connections are in.
    startTask(bankStrip_->_loadBankConns(), kTag);

    const QString uid = signedInUserId();
    try {
        const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(uid);
        if (!self) co_return;
        // No profile gives an empty list, while a failed query leaves the lookup unset, so the two
        // can be told apart.
        lookups_.profiles = profile ? QList<ProfileRow>{*profile} : QList<ProfileRow>{};
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[TxnPage initState]"),
                QStringLiteral("profile fetch failed (offline?): ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;

    // The loads run side by side (tasks start at once); each writes only its own list.
    QPointer<QObject> page(this);
    auto wallets = loadWallets();
    auto savings = loadLookup<SavingsWithTotalRow>(page, &lookups_, &TransactionLookups::savings, RepositoryRegistry::instance().goals().querySavingsOf(uid),
                                                   QStringLiteral("savings"));
    auto debts = loadLookup<DebtWithTotalRow>(page, &lookups_, &TransactionLookups::debts, RepositoryRegistry::instance().goals().queryDebtsOf(uid),
                                              QStringLiteral("debts"));
    auto loans = loadLookup<LoanWithTotalRow>(page, &lookups_, &TransactionLookups::loans, RepositoryRegistry::instance().goals().queryLoansOf(uid),
                                              QStringLiteral("loans"));
    auto challenges = loadLookup<ChallengeMembersSavingsViewRow>(
        page, &lookups_, &TransactionLookups::challenges, RepositoryRegistry::instance().goals().queryChallengesOf(uid), QStringLiteral("challenges"));
    auto bankLinks = bankData_->load();
    // All tasks are already running, so the order of these waits does not slow them down.
    // loadWallets() rebuilds the page itself and does not wait for the others.
    co_await std::move(wallets);
    co_await std::move(savings);
    co_await std::move(debts);
    co_await std::move(loans);
    co_await std::move(challenges);
    co_await std::move(bankLinks);
    // One rebuild once all lists are in, so that the rows pick up their linked titles.
    if (self) rebuild();
}

QCoro::Task<void> TransactionWidgetState::loadWallets() {
    QPointer<TransactionWidgetState> self(this);
    const QString uid = signedInUserId();
    // Stays empty on a failure, which is different from a user who has no wallets: only a real
    // answer may change the selection below.
    std::optional<QList<WalletWithMembersRow>> wallets;
    try {
        wallets = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(uid);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallet load failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self || !wallets) co_return;
    lookups_.wallets = *wallets;

    FFAppState& state = FFAppState::instance();
    QList<qint64> available;
    // A row without an id enters the list as 0, the value this page takes for no wallet.
    for (const auto& w : *wallets) available.append(w.id().value_or(0));
    state.setAvailableWalletIdList(available);

    // Must run before the check below, which reads the selection that remains.
    pruneUnavailableSelectedWallets(available);

    // The stored selection is kept only if it has a currency, at least one wallet and a current
    // wallet, and passes the check against the available ids. Failing one of these, the page
    // starts over with the first wallet.
    const bool keep = !state.currency().code().isEmpty() && !state.currentWalletIdList().isEmpty() &&
                      state.currentWalletId() != 0 &&
                      !walletNotWithinAvailableList(asInts(available), asInts(state.currentWalletIdList()));
    if (!keep) selectFirstWallet(true);
    rebuild();
}

// Selects the first loaded wallet and makes it current; without loaded wallets it changes nothing.
// With resetSelection the old selection is emptied and several-wallet mode ended first, otherwise
// the wallet is added to what is there.
void TransactionWidgetState::selectFirstWallet(bool resetSelection) {
    if (!lookups_.wallets || lookups_.wallets->isEmpty()) return;
    const WalletWithMembersRow& first = lookups_.wallets->first();
    FFAppState& state = FFAppState::instance();
    if (resetSelection) {
        state.setSelectedWallets({}, {});
        state.setMultipleWalletMode(false);
    }
    state.addSelectedWallet(first.id().value_or(0), first.name().value_or(QString()));
    makeCurrentWallet(first);
}

// ---- header -------------------------------------------------------------------------

QString TransactionWidgetState::selectionBarText() const { return TransactionStrings::selectedCount(selectedCount()); }

bool TransactionWidgetState::multipleWalletMode() const { return FFAppState::instance().multipleWalletMode(); }

QString TransactionWidgetState::walletChipText() const {
    const FFAppState& state = FFAppState::instance();
    if (state.multipleWalletMode()) {
        // With three wallets selected this gives "3 " and the translated word.
        return QString::number(state.currentWalletIdList().size()) + QLatin1Char(' ') +
               LocalizationsScope::instance().getText(QStringLiteral("mux4lm7p")); // Wallet
    }
    const QString name = state.currentWalletName();
    return name.isEmpty() ? AppStrings::wallet() : name;
}

bool TransactionWidgetState::showEditWallet() const {
    return !FFAppState::instance().multipleWalletMode() && FFAppState::instance().currentWalletId() != 0;
}

QString TransactionWidgetState::multiWalletPillText() const {
    return TransactionStrings::viewingWallets(int(FFAppState::instance().currentWalletIdList().size()));
}

QVariantList TransactionWidgetState::walletRows() const {
    QVariantList list;
    if (!lookups_.wallets) return list;
    for (const auto& w : *lookups_.wallets) list.append(w.data().toVariantMap());
    return list;
}

void TransactionWidgetState::openSearch() {
    _isSearchOpen = true;
    emit searchChanged();
}

void TransactionWidgetState::setSearchText(const QString& text) {
    // An unchanged text returns early, which spares a pass over the rows and a signal when the
    // field echoes its value.
    if (text == _searchText) return;
    _searchText = text;
    refilter();
    emit searchChanged();
}

void TransactionWidgetState::_closeSearch() {
    _isSearchOpen = false;
    _searchText.clear();
    // The search text is cleared before this, so the full list comes back.
    refilter();
    emit searchChanged();
}

void TransactionWidgetState::openCalendar() { pushNamed(QStringLiteral("Calendar")); }

// Opens nothing itself; the result tells the caller whether there is more than one wallet to
// choose from.
bool TransactionWidgetState::tapWalletChip() { return _hasMultipleWallets(); }

void TransactionWidgetState::walletSelectionChanged() { rebuild(); }

void TransactionWidgetState::openWalletSettings() { startTask(openWalletSettingsTask(), kTag); }

QCoro::Task<void> TransactionWidgetState::openWalletSettingsTask() {
    QPointer<TransactionWidgetState> self(this);
    const qint64 id = FFAppState::instance().currentWalletId();
    if (id == 0) co_return;
    // The row is fetched anew for the settings page instead of being taken from the lookups, which
    // may be older.
    const auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletViewById(id);
    if (!self || rows.isEmpty()) co_return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    const QVariantMap extra{
        {kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}};
    router->pushNamed(QStringLiteral("WalletSettings"),
                      withoutNulls({{QStringLiteral("fromHomePage"), serializeParam(false, ParamType::Bool)},
                                    {QStringLiteral("wallet"), serializeParam(rows.first(), ParamType::SupabaseRow)}}),
                      extra);
    // Right after the push the top entry is the settings page. Both pointers are guarded because
    // the page or the router can be destroyed during the wait.
    QPointer<RoutePageEntry> settingsPage = router->top();
    QPointer<AppRouter> watched(router);
    // Waits until the settings page has left the stack. Testing for membership and not for the top
    // keeps the wait going while further pages lie above it.
    while (watched && settingsPage && watched->stack().contains(settingsPage.data())) {
        co_await qCoro(watched.data(), &AppRouter::stackChanged);
    }
    if (!self) co_return;
    // Names and other wallet data may have been edited there, so the list is read again.
    co_await reloadWalletsAfterSettings();
}

QCoro::Task<void> TransactionWidgetState::reloadWalletsAfterSettings() {
    QPointer<TransactionWidgetState> self(this);
    try {
        auto wallets = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (!self) co_return;
        lookups_.wallets = std::move(wallets);
    } catch (const std::exception&) {
        // The old list stays.
    }
    // Runs after a failure too, because the settings may have changed the app state even if the
    // list could not be read.
    if (self) rebuild();
}

void TransactionWidgetState::pressAddButton() { startTask(addButtonTask(), kTag); }

QCoro::Task<void> TransactionWidgetState::addButtonTask() {
    FFAppState& state = FFAppState::instance();
    if (state.currentWalletIdList().isEmpty() || state.currentWalletId() == 0) {
        // Without a reset the wallet is added to the present selection, so the entry page opens
        // with a current wallet if one is loaded.
        selectFirstWallet(false);
        rebuild();
    }
    const auto& expense = state.categoryListExpense();
    // The first expense category is passed along as the preset one. The query is built before the
    // dialog opens, so a category list that changes meanwhile does not affect it.
    const TextEntries manualQuery =
        expense.isEmpty() ? TextEntries{}
                          : withoutNulls({{QStringLiteral("category"),
                                           serializeParam(expense.first(), ParamType::DataStruct)}});
    // Manual mode decides first, then the AI page if it is enabled; the question below is asked
    // only when the user wants AI input and it is switched off.
    if (state.manualTransactionMode()) {
        pushNamed(QStringLiteral("AddTransactionManual"), manualQuery);
        co_return;
    }
    if (!state.aiInputDisabled()) {
        pushNamed(QStringLiteral("AddTransactionChatMode"));
        co_return;
    }
    ConfirmDialogOptions options;
    options.cancelText = TransactionStrings::dismiss();
    const bool manual =
        co_await showAppConfirmDialog(TransactionStrings::manualEntry(), TransactionStrings::aiInputDownTitle(), options);
    // Declining leaves the user on this page. Only locals are used after the wait, so the page
    // itself need not be alive.
    if (manual) pushNamed(QStringLiteral("AddTransactionManual"), manualQuery);
}

// Goes back from several wallets to the current one: with 4, 7 and 9 selected and 7 current, only
// 7 stays selected. Without a current wallet the selection ends up empty.
void TransactionWidgetState::tapMultipleWalletPill() {
    FFAppState& state = FFAppState::instance();
    state.setMultipleWalletMode(false);
    state.setSelectedWallets({}, {});
    if (state.currentWalletId() != 0) state.addSelectedWallet(state.currentWalletId(), state.currentWalletName());
    rebuild();
}

void TransactionWidgetState::refreshTransactions() { startTask(refreshTask(), kTag); }

QCoro::Task<void> TransactionWidgetState::refreshTask() {
    QPointer<TransactionWidgetState> self(this);
    refreshing_ = true;
    emit loadingChanged();
    const PeriodRange range = selectedPeriodRange(PeriodSelection::of(FFAppState::instance()));
    // Copied before the wait, because _watchInputView() overwrites the member when the selection
    // changes during the query.
    const QString key = _inputStreamKey;
    // Stays empty on a failure, so a failed refresh keeps the list, while an answer with no rows
    // does clear it.
    std::optional<QList<InputViewRow>> rows;
    try {
        rows = co_await RepositoryRegistry::instance().input().queryInputView(
            range.queryStart(), range.queryEnd(),
            FFAppState::instance().currentWalletIdList());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("refresh failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // Lowered after a failure too, so the refresh indicator cannot remain on.
    refreshing_ = false;
    // The answer is shown: without the local database the feed delivers only once, so
    // a refresh is the way a change made elsewhere reaches the list. An answer for a
    // period the user has already left is dropped.
    if (rows && key == _inputStreamKey) _onFeedRows(*rows);
    emit loadingChanged();
}

// ---- period -------------------------------------------------------------------------

PeriodKind TransactionWidgetState::periodKind() const {
    return periodKindOf(FFAppState::instance().homePageSelectedStats());
}

QString TransactionWidgetState::periodLabel() const {
    return LocalizationsScope::instance().getText(periodKindLabelKey(periodKind()));
}

QString TransactionWidgetState::periodIcon() const { return periodKindIcon(periodKind()); }

QString TransactionWidgetState::periodValue() const {
    return periodValueText(PeriodSelection::of(FFAppState::instance()), LocalizationsScope::instance().languageCode());
}

void TransactionWidgetState::choosePeriodKind(int kind) {
    // The kinds run from 1 for a day to 6 for the custom range; a number outside, such as 0 or 7,
    // is ignored.
    if (kind < 1 || kind > 6) return;
    FFAppState::instance().setHomePageSelectedStats(kind);
    rebuild();
}

void TransactionWidgetState::tapPeriodValue() { startTask(_tapPeriodValue(), kTag); }

QCoro::Task<void> TransactionWidgetState::_tapPeriodValue() {
    QPointer<TransactionWidgetState> self(this);
    // Remembered before the picker opens, so the answer is stored under the kind it was picked
    // for.
    const PeriodKind kind = periodKind();
    const std::optional<QDateTime> picked = co_await pickPeriodValue(kind, lookups_.monthStart());
    if (!self) co_return;
    // A picked day is cut to its local start. The month is stored as the picker returned it, an
    // empty answer included.
    if (kind == PeriodKind::Day && picked) _pickedDay = localDayStart(picked->date());
    if (kind == PeriodKind::Month) _pickedMonth = picked;
    rebuild();
}

void TransactionWidgetState::confirmRange(const QDateTime& start, const QDateTime& end) {
    FFAppState::instance().setSelectedStartCustom(start);
    FFAppState::instance().setSelectedEndCustom(end);
    rebuild();
}

void TransactionWidgetState::_navigatePeriod(bool forward) {
    navigatePeriod(forward, lookups_.monthStart());
    // The step only writes to the app state; this is what opens the feed of the new period.
    rebuild();
}

// ---- rows and selection -------------------------------------------------------------

void TransactionWidgetState::tapRow(int index) {
    // The index comes from the view and may be out of range once the list has shrunk.
    if (index < 0 || index >= filtered_.size()) return;
    const TransactionListEntry& entry = filtered_.at(index);
    // A row without an id cannot be selected, so a tap opens it even in selection mode.
    if (_isSelectionMode && entry.id) {
        _toggleSelection(index);
        return;
    }
    startTask(openTransactionRow(entry, lookups_, true, this), kTag);
}

void TransactionWidgetState::_onLongPress(int index) {
    // Long press only starts a selection; once one is running, rows are added and removed by
    // tapping.
    if (index < 0 || index >= filtered_.size() || _isSelectionMode) return;
    const auto& id = filtered_.at(index).id;
    if (!id) return;
    HapticFeedback::instance().mediumImpact();
    _isSelectionMode = true;
    // The id list is empty outside selection mode, so this becomes its only member and matches the
    // set given to the model.
    _selectedIds.append(*id);
    model_.setSelectedIds({*id});
    emit selectionChanged();
}

void TransactionWidgetState::_toggleSelection(int index) {
    if (index < 0 || index >= filtered_.size()) return;
    const auto& id = filtered_.at(index).id;
    if (!id) return;
    if (_selectedIds.contains(*id)) {
        _selectedIds.removeAll(*id);
        // Removing the last row ends selection mode, so the mode is never on with nothing
        // selected.
        if (_selectedIds.isEmpty()) _isSelectionMode = false;
    } else {
        _selectedIds.append(*id);
    }
    model_.setSelectedIds(QSet<qint64>(_selectedIds.begin(), _selectedIds.end()));
    emit selectionChanged();
}

// Only ever switches the mode off, despite the name, and drops the whole selection with it;
// _onLongPress() is what switches it on.
void TransactionWidgetState::_toggleSelectionMode() {
    _isSelectionMode = false;
    _selectedIds.clear();
    model_.setSelectedIds({});
    emit selectionChanged();
}

void TransactionWidgetState::_showDeleteDialog() {
    QList<TransactionListEntry> chosen;
    for (const TransactionListEntry& e : filtered_) {
        // Only rows in the filtered list are taken: a selected row that the search hides or the
        // feed no longer delivers is not deleted.
        if (e.id && _selectedIds.contains(*e.id)) chosen.append(e);
    }
    QPointer<TransactionWidgetState> self(this);
    // The callback holds its own copy of the rows, so a delivery that arrives while the dialog is
    // open does not change what is deleted. The page may be gone by then, hence the guarded
    // pointer.
    std::function<void()> confirm = [self, chosen] {
        if (self) startTask(ignoringResult(self->deleteChosen(chosen)), kTag);
    };
    startTask(ignoringResult(ConfirmDeleteTransactionsBulkWidget::show(int(chosen.size()), std::move(confirm))), kTag);
}

QCoro::Task<bool> TransactionWidgetState::deleteChosen(TransactionListRows chosen) {
    QPointer<TransactionWidgetState> self(this);
    // Each chosen row with the other leg of its pair; a pair is never split.
    QList<QList<qint64>> groups;
    QSet<qint64> seen;
    for (const TransactionListEntry& e : chosen) {
        // Skips rows without an id and rows already covered as the other leg of an earlier one.
        if (!e.id || seen.contains(*e.id)) continue;
        QList<qint64> group{*e.id};
        seen.insert(*e.id);
        const std::optional<qint64> otherLeg = e.details().linkingTransferId;
        // If 7 and 8 are the two legs of a transfer and 9 stands alone, choosing 7 and 9 gives the
        // groups {7, 8} and {9}. Choosing 8 as well gives the same groups, because 8 has been seen
        // by then.
        if (otherLeg && !seen.contains(*otherLeg)) {
            group.append(*otherLeg);
            seen.insert(*otherLeg);
        }
        groups.append(group);
    }
    InputRepository& repo = RepositoryRegistry::instance().input();
    try {
        // Groups are deleted one after another. A failure stops the loop, but the groups before it
        // stay deleted.
        for (const QList<qint64>& group : groups) {
            // Both legs of a transfer go together or not at all.
            co_await repo.deleteTogetherByServerIds(group);
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("bulk delete failed: ") + QString::fromUtf8(e.what()));
        // Sorry, there was an error. Please try again.
        showAppSnackBar(LocalizationsScope::instance().getText(QStringLiteral("add_transaction_chat.error_try_again")));
        // The selection is kept after a failure, so the user can try again.
        if (self) emit bulkDeleteFinished(false);
        co_return false;
    }
    // The deletion succeeded even if the page has closed meanwhile; only the page's own updates
    // are skipped.
    if (!self) co_return true;
    // The selection is cleared before the signal, so listeners find the page out of selection
    // mode.
    _toggleSelectionMode();
    emit bulkDeleteFinished(true);
    co_return true;
}

// ---- totals -------------------------------------------------------------------------

QString TransactionWidgetState::totalsSymbol() const {
    const QString symbol = totalsSymbolFor(FFAppState::instance().currency().symbol());
    // An empty symbol falls back to the dollar sign, so the totals are never without one.
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

QString TransactionWidgetState::formatTotal(double value) const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(value, f.shortForm(), totalsSymbol(), f.dotSeparator(),
                        f.currencyAfter());
}

QString TransactionWidgetState::totalsIncompleteText() const { return CurrencyStrings::totalsIncomplete(); }

QString TransactionWidgetState::expenseText() const { return formatTotal(totals_.expense); }
QString TransactionWidgetState::incomeText() const { return formatTotal(totals_.income); }
QString TransactionWidgetState::netText() const { return formatTotal(totals_.net()); }

QString TransactionWidgetState::emptyTitle() const {
    // Trimmed as in refilter(), so a search of only spaces shows the ordinary empty text.
    if (!_searchText.trimmed().isEmpty()) return TransactionStrings::noSearchMatch();
    return LocalizationsScope::instance().getText(QStringLiteral("bw4lo0cl")); // Nothing recorded this period.
}

QString TransactionWidgetState::emptyText() const {
    if (!_searchText.trimmed().isEmpty()) return QStringLiteral(" ");
    return LocalizationsScope::instance().getText(QStringLiteral("iestuqxr")); // Tap + to add a transaction.
}

bool TransactionWidgetState::showOfflineBanner() const {
    // Held back while the list is loading, so the banner does not appear over the first load.
    return !ConnectivityService::instance().hasNetworkInterface() && !_isLoading;
}

QVariantMap TransactionWidgetState::spendingDetails() const {
    const FFAppState& state = FFAppState::instance();
    std::optional<double> initialBalance;
    // An opening balance counts only when the period reaches back to the start; for the other
    // kinds the value stays unset instead of 0.
    if (periodKind() == PeriodKind::AllTime) {
        initialBalance = 0;
        for (const auto& w : lookups_.wallets.value_or(QList<WalletWithMembersRow>{})) {
            // Only selected wallets are added: with balances of 100 and 50 in the totals currency
            // selected and a third wallet left out, the sum is 150. An amount that yields no
            // converted value counts as 0.
            if (!state.currentWalletIdList().contains(w.id().value_or(0))) continue;
            *initialBalance += totalsAmountOf(w.getField<double>(QStringLiteral("initial_balance")),
                                              w.currencyCode().value_or(QString()))
                                   .value_or(0);
        }
    }
    // The first shown row supplies the wallet's currency symbol and code; an empty list passes no
    // symbol and an empty code. The pointer is valid here because nothing changes filtered_ before
    // the return.
    const TransactionListEntry* first = filtered_.isEmpty() ? nullptr : &filtered_.first();
    // The card sums by the row's own type, the strip by its category's.
    return spendingDetailsFigures(totals_.typedExpense, totals_.typedIncome, totals_.transfer(), initialBalance,
                                  first ? first->details().walletCurrencySymbol : std::nullopt,
                                  first ? first->walletCurrencyCode : QString());
}
