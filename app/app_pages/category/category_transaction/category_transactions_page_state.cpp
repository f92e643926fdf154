/*
 * Drives a page that lists one period's transactions with totals, while the period itself lives in
 * FFAppState. Pickers and swipes write that state and end in periodWritten(); the state's changed
 * signal then reaches the constructor's handler, which queries again. query() takes its bounds
 * from periodBounds() and its rows from the subclass's queryRows(), and hands them to showRows(),
 * which fills the entries, totals and model. The handlers start no query before pageShown().
 * Member coroutines hold a QPointer to the page and test it after waiting, since the page may be
 * deleted while they are suspended.
 */
#include "app_pages/category/category_transaction/category_transactions_page_state.h"

#include <QPointer>
#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/period/period_picker/period_picker.h"
#include "component/period/period_picker/pick_period_value.h"
#include "component/period/period_selection/period_controls.h"
#include "component/period/period_selection/selected_period.h"
#include "component/transactions/transaction_list/transaction_row_record.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[CategoryTransactions]");


}  // namespace

CategoryTransactionsPageState::CategoryTransactionsPageState(QObject* parent) : QObject(parent) {
    // The kind is passed as a function, so it is read from the app state when asked for and not
    // fixed at construction. The swipe and the text group are children of the page and are deleted
    // with it.
    swipe_ = new PeriodSwipeMixin([] { return FFAppState::instance().homePageSelectedStats(); },
                                       [this](bool forward) { stepPeriod(forward); }, this);
    totalsTextGroup_ = new AutoSizeGroup(this);
    // The page follows the app state (the period, the amount format, the wallet mode).
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        emit periodChanged();
        emit headerChanged();
        // The totals' texts are notified by rowsChanged only, so a new amount format reaches them
        // through this query's showRows().
        if (shown_) startTask(query(), kTag);
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit periodChanged();
        if (shown_) startTask(query(), kTag);
    });
}

// For subclasses to call once their parameter has changed. Before pageShown() only the header is
// announced, as the first query reads the new parameter anyway.
void CategoryTransactionsPageState::parameterChanged() {
    emit headerChanged();
    if (shown_) startTask(query(), kTag);
}

PeriodKind CategoryTransactionsPageState::periodKind() const {
    return periodKindOf(FFAppState::instance().homePageSelectedStats());
}

QString CategoryTransactionsPageState::periodChipText() const {
    return periodValueText(PeriodSelection::of(FFAppState::instance()), LocalizationsScope::instance().languageCode());
}

QString CategoryTransactionsPageState::customStartText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), FFAppState::instance().selectedStartCustom(),
                          LocalizationsScope::instance().languageCode());
}

QString CategoryTransactionsPageState::customEndText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), FFAppState::instance().selectedEndCustom(),
                          LocalizationsScope::instance().languageCode());
}

std::pair<QDateTime, QDateTime> CategoryTransactionsPageState::periodBounds() {
    const PeriodSelection period = PeriodSelection::of(FFAppState::instance());
    if (periodKindOf(period.kind) == PeriodKind::AllTime)
        return {localDayStart(QDate(2020, 1, 1)), localDayStart(QDate(2030, 12, 31))};
    const PeriodRange range = selectedPeriodRange(period);
    // Read once, so a range that lacks both bounds gives two equal instants; one that lacks only
    // its end runs up to the present moment.
    const QDateTime now = Clock::instance().now();
    return {range.start.value_or(now), range.end.value_or(now)};
}

void CategoryTransactionsPageState::pageShown() {
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName()}});
    if (missing()) return;  // nothing to list: the page says so beside its back button
    // Loading waits for the next pass of the event loop. With the page as context, the call is
    // dropped if the page is deleted first.
    QTimer::singleShot(0, this, [this] {
        startTask(loadLookups(), kTag);
        startTask(query(), kTag);
    });
}

// Each loader catches its own failure and returns nullopt, so one failing leaves the other's
// result usable, and a failed load can be told from an empty one.
QCoro::Task<void> CategoryTransactionsPageState::loadLookups() {
    QPointer<CategoryTransactionsPageState> self(this);
    const QString userId = signedInUserId();
    auto wallets = [](QString user) -> QCoro::Task<std::optional<QList<WalletWithMembersRow>>> {
        try {
            co_return co_await RepositoryRegistry::instance().wallet().queryActiveWallets(user);
        } catch (const std::exception& e) {
            // Without wallets a card opens nothing; the list itself is unaffected.
            logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
            co_return std::nullopt;
        }
    };
    auto profile = [](QString user) -> QCoro::Task<std::optional<QList<ProfileRow>>> {
        try {
            const std::optional<ProfileRow> row = co_await RepositoryRegistry::instance().profile().queryCurrent(user);
            co_return row ? QList<ProfileRow>{*row} : QList<ProfileRow>{};
        } catch (const std::exception& e) {
            // A picked month then starts on day 1.
            logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
            co_return std::nullopt;
        }
    };
    // QCoro tasks start when called, so both requests are under way before the first co_await;
    // awaiting each call in place would run them one after the other.
    auto walletTask = wallets(userId);
    auto profileTask = profile(userId);
    std::optional<QList<WalletWithMembersRow>> walletRows = co_await std::move(walletTask);
    std::optional<QList<ProfileRow>> profileRows = co_await std::move(profileTask);
    if (!self) co_return;
    lookups_.wallets = std::move(walletRows);
    lookups_.profiles = std::move(profileRows);
}

QCoro::Task<void> CategoryTransactionsPageState::query() {
    QPointer<CategoryTransactionsPageState> self(this);
    // Numbers the request so that a late answer can be recognised. If query 4 is still waiting
    // when query 5 starts, latestQuery_ is 5, and the rows or error of 4 are dropped whenever they
    // come.
    const int request = ++latestQuery_;
    const auto [start, end] = periodBounds();
    QList<InputViewRow> rows;
    try {
        rows = co_await queryRows(start, end);
    } catch (const std::exception& e) {
        // The page is tested first, because latestQuery_ can be read only while the page exists. A
        // failure leaves the earlier rows, totals and hasAnswer_ as they were.
        if (!self || request != latestQuery_) co_return;
        logLine(kTag, QStringLiteral("query failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        emit loadingChanged();
        co_return;
    }
    // Only the latest query is shown, and nothing once the page has closed.
    if (!self || request != latestQuery_) co_return;
    showRows(rows);
}

// The totals and the model are built from entries_, so that is set first. rowsArrived() runs
// before the signals, so what a subclass derives from the rows is ready when bindings read it
// again. hasAnswer_ is not reset later: it means that some query has succeeded, not that the
// current one has.
void CategoryTransactionsPageState::showRows(const QList<InputViewRow>& rows) {
    entries_ = TransactionListEntry::fromRows(rows);
    totals_ = periodTotals(entries_, {});
    model_.setEntries(entries_, TransactionListDisplay::current());
    rowsArrived();
    hasAnswer_ = true;
    failed_ = false;
    emit rowsChanged();
    emit loadingChanged();
}

QString CategoryTransactionsPageState::totalText(double value) const {
    const FFAppState& state = FFAppState::instance();
    const QString fallback = state.currency().symbol().isEmpty() ? QStringLiteral("$") : state.currency().symbol();
    // An empty list shows its totals with a dollar sign whatever the user's currency; otherwise
    // totalsSymbolFor() decides, given the app's symbol as fallback.
    const QString symbol = entries_.isEmpty() ? QStringLiteral("$") : totalsSymbolFor(fallback);
    const AmountFormatStruct& f = state.amountFormat();
    return formatAmount(value, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

namespace {

// The page's rows, none once it has closed (the sheet may outlive it for a moment).
QCoro::Task<QList<InputViewRow>> pageRowsIfOpen(QPointer<CategoryTransactionsPageState> page, QDateTime start,
                                                QDateTime end) {
    if (!page) co_return QList<InputViewRow>{};
    co_return co_await page->queryRows(start, end);
}

}  // namespace

void CategoryTransactionsPageState::attachTrend(CategoryTrendChartWidgetState* chart) {
    if (!chart) return;
    QPointer<CategoryTransactionsPageState> self(this);
    // The loader may be called after the page is gone, so it holds a QPointer and then gives an
    // empty list. The type and month start are passed as they stand at this call.
    CategoryTrendChartWidgetState::Loader loader = [self](QDateTime start, QDateTime end) {
        return pageRowsIfOpen(self, start, end);
    };
    chart->setSource(std::move(loader), categoryType(), lookups_.monthStart());
}

void CategoryTransactionsPageState::retry() { startTask(query(), kTag); }

void CategoryTransactionsPageState::tapRow(int index) {
    // The index counts in entries_, the list showRows() also gave to the model. An index outside
    // it is ignored, and so is a tap while no wallets are loaded.
    if (index < 0 || index >= entries_.size() || !lookups_.wallets) return;
    startTask(openTransactionRow(entries_.at(index), lookups_, true, this), kTag);
}

void CategoryTransactionsPageState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void CategoryTransactionsPageState::periodWritten() {
    emit periodChanged();
    FFAppState::instance().update();  // every page of the period follows; the page queries again
}

void CategoryTransactionsPageState::openPeriodPicker() { startTask(pickPeriod(), kTag); }

QCoro::Task<void> CategoryTransactionsPageState::pickPeriod() {
    QPointer<CategoryTransactionsPageState> self(this);
    co_await pickPeriodValue(periodKindOf(FFAppState::instance().homePageSelectedStats()), lookups_.monthStart());
    if (self) periodWritten();
}

void CategoryTransactionsPageState::openCustomDayPicker(bool end) { startTask(pickCustomDay(end), kTag); }

QCoro::Task<void> CategoryTransactionsPageState::pickCustomDay(bool end) {
    QPointer<CategoryTransactionsPageState> self(this);
    FFAppState& state = FFAppState::instance();
    // The end picker opens on the chosen end, else on the start, else on today; the start picker
    // opens on the start, else on today.
    const QDateTime start = state.selectedStartCustom().value_or(Clock::instance().now());
    const std::optional<QDateTime> picked =
        co_await showDayPickerDialog(end ? state.selectedEndCustom().value_or(start) : start);
    if (!self || !picked) co_return;
    if (end) state.setSelectedEndCustom(*picked);
    else state.setSelectedStartCustom(*picked);
    periodWritten();
}

void CategoryTransactionsPageState::stepPeriod(bool forward) {
    navigatePeriod(forward, lookups_.monthStart());
    periodWritten();
}

QString CategoryTransactionsPageState::missingText(const QString& languageCode) const {
    return CategoryStrings::categoryMissing(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString CategoryTransactionsPageState::errorText(const QString& languageCode) const {
    return AppStrings::errorLoadingTransactions(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString CategoryTransactionsPageState::retryText(const QString& languageCode) const {
    return CategoryStrings::retry(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}
