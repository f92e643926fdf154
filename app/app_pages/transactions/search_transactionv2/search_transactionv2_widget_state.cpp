/*
 * Searches transactions in two stages that share the answer held in memory. A new range, wallet
 * selection or connection state goes through requery, which starts a read only when its key has
 * changed; new text or list settings go through refilter, which picks matching rows from the held
 * answer, recomputes the totals and refills the list model. No read starts until a range is set,
 * which pageShown does first. Requests are numbered, so a late answer cannot replace a newer one.
 */
#include "app_pages/transactions/search_transactionv2/search_transactionv2_widget_state.h"

#include <QStringList>
#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/keyed_debounce.h"
#include "component/period/period_selection/selected_period.h"
#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/auto_size_group.h"
#include "component/transactions/transaction_list/transaction_row_record.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[SearchTxn]");

// Stores the rows of one lookup in target, which points into the page, so the write happens only
// while the page exists. Standard exceptions end here, which lets loadLookups await its other
// lists after one has failed.
template <typename Row>
QCoro::Task<void> loadInto(QPointer<QObject> page, std::optional<QList<Row>>* target, QCoro::Task<QList<Row>> query) {
    try {
        QList<Row> rows = co_await std::move(query);
        if (page) *target = std::move(rows);
    } catch (const std::exception& e) {
        // A missing list only makes its titles fall back and its pages open without it.
        logLine(kTag, QStringLiteral("lookup failed: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace

SearchTransactionv2WidgetState::SearchTransactionv2WidgetState(QObject* parent) : QObject(parent) {
    totalsGroup_ = new AutoSizeGroup(this);
    // Runs on every app state change, so both steps check first whether they have work: requery
    // compares its key, and the list is refilled only if its display signature differs from the
    // one last used.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        requery();
        if (TransactionListDisplay::currentSignature() != listSignature_) refilter();
    });
}

SearchTransactionv2WidgetState::~SearchTransactionv2WidgetState() {
    disposeConnectivityListener();
    KeyedDebouncer::instance().cancel(kDebounceKey);
}

void SearchTransactionv2WidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] {
        // Back online (or offline): a failed search is tried again.
        queryKey_.clear();
        requery();
    });
    logFirebaseEvent(QStringLiteral("screen_view"),
                     {{QStringLiteral("screen_name"), QStringLiteral("SearchTransactionv2")}});
    // Runs on the next turn of the event loop, and not at all if the page is destroyed before
    // that. The range is set first because requery returns without one.
    QTimer::singleShot(0, this, [this] {
        setInitialRange();
        requery();
        startTask(loadLookups(), kTag);
    });
}

void SearchTransactionv2WidgetState::setInitialRange() {
    const PeriodRange range = selectedPeriodRange(PeriodSelection::of(FFAppState::instance()), QDate(2024, 1, 1));
    rangeStart_ = range.start;
    rangeEnd_ = range.end;
    rangeSet_ = true;
}

void SearchTransactionv2WidgetState::textEdited(const QString& text) {
    QPointer<SearchTransactionv2WidgetState> self(this);
    // The text is captured by value and checked against the page's life when the pause ends. Only
    // refilter follows, since the rows of the range are already held.
    KeyedDebouncer::instance().debounce(kDebounceKey, kDebounceMs, this, [self, text] {
        if (!self) return;
        self->searchText_ = text;
        emit self->searchTextChanged();
        self->refilter();
    });
}

void SearchTransactionv2WidgetState::confirmRange(const QDateTime& start, const QDateTime& end) {
    rangeStart_ = start;
    rangeEnd_ = end;
    rangeSet_ = true;
    requery();
}

void SearchTransactionv2WidgetState::openRangePicker() {
    QPointer<SearchTransactionv2WidgetState> self(this);
    startTask(showSelectDateRange(rangeStart_, rangeEnd_,
                                  [self](QDateTime start, QDateTime end) { return keepRange(self, start, end); }),
              kTag);
}

// A separate coroutine taking its arguments by value keeps them in its own frame; a lambda that
// was itself the coroutine would lose its captures once the lambda object was destroyed.
QCoro::Task<void> SearchTransactionv2WidgetState::keepRange(QPointer<SearchTransactionv2WidgetState> self,
                                                            QDateTime start, QDateTime end) {
    if (self) self->confirmRange(start, end);
    co_return;
}

void SearchTransactionv2WidgetState::requery() {
    // The flag is tested instead of the two ends because a range that has been set may still have
    // an empty end, which the key below allows for.
    if (!rangeSet_) return;
    QStringList wallets;
    for (qint64 id : FFAppState::instance().currentWalletIdList()) wallets.append(QString::number(id));
    const QString key = (rangeStart_ ? rangeStart_->toString(Qt::ISODate) : QString()) + u'|' +
                        (rangeEnd_ ? rangeEnd_->toString(Qt::ISODate) : QString()) + u'|' + wallets.join(u',');
    if (key == queryKey_) return;
    // Stored before the query starts, so further calls for the same range and wallets do not start
    // a second one while it runs. Wallets 3 and 7 end the key with "|3,7"; adding wallet 9 makes
    // it "|3,7,9" and causes a new read.
    queryKey_ = key;
    startTask(runQuery(++latestRequest_), kTag);
}

// If request 1 is still running when request 2 starts, latestRequest_ is 2 and whatever 1 brings
// back is dropped.
QCoro::Task<void> SearchTransactionv2WidgetState::runQuery(int request) {
    QPointer<SearchTransactionv2WidgetState> self(this);
    ++queriesIssued_;
    try {
        QList<InputViewRow> rows = co_await RepositoryRegistry::instance().input().searchInputView(
            QString(), FFAppState::instance().currentWalletIdList(), rangeStart_, rangeEnd_);
        // Only the answer to the latest request is shown.
        if (!self || request != latestRequest_) co_return;
        answer_ = TransactionListEntry::fromRows(rows);
        // The index was built from the rows just replaced, so refilter must build a new one.
        searchIndex_.reset();
        failed_ = false;
    } catch (const std::exception& e) {
        // A late failure is dropped too; it would otherwise mark the newer search as failed and
        // clear its key.
        if (!self || request != latestRequest_) co_return;
        logLine(kTag, QStringLiteral("search failed: ") + QString::fromUtf8(e.what()));
        // answer_ is left as it was, so rows from an earlier successful read stay in the list next
        // to the failure.
        failed_ = true;
        queryKey_.clear();  // the next rebuild tries again
    }
    emit loadingChanged();
    emit rangeChanged();
    refilter();
}

QCoro::Task<void> SearchTransactionv2WidgetState::loadLookups() {
    QPointer<QObject> page(this);
    const QString uid = signedInUserId();
    // A QCoro task starts running when it is created, so all five lookups are under way before the
    // first await and the wait is about as long as the slowest.
    auto wallets = loadInto<WalletWithMembersRow>(page, &lookups_.wallets, RepositoryRegistry::instance().wallet().queryActiveWallets(uid));
    auto savings = loadInto<SavingsWithTotalRow>(page, &lookups_.savings, RepositoryRegistry::instance().goals().querySavingsOf(uid));
    auto debts = loadInto<DebtWithTotalRow>(page, &lookups_.debts, RepositoryRegistry::instance().goals().queryDebtsOf(uid));
    auto challenges = loadInto<ChallengeMembersSavingsViewRow>(page, &lookups_.challenges, RepositoryRegistry::instance().goals().queryChallengesOf(uid));
    auto loans = loadInto<LoanWithTotalRow>(page, &lookups_.loans, RepositoryRegistry::instance().goals().queryLoansOf(uid));
    co_await std::move(wallets);
    co_await std::move(savings);
    co_await std::move(debts);
    co_await std::move(challenges);
    co_await std::move(loans);
}

void SearchTransactionv2WidgetState::refilter() {
    TransactionListDisplay display = TransactionListDisplay::current();
    // Remembered so that the app state handler can tell whether the list still matches the display
    // settings.
    listSignature_ = display.signature;
    if (answer_) {
        const bool withMemberName = RepositoryRegistry::instance().input().searchMatchesMemberName();
        // The index is reused from one text to the next and rebuilt only for a new answer or when
        // matching on member names is switched.
        if (!searchIndex_ || searchIndex_->includesUserName() != withMemberName)
            searchIndex_.emplace(*answer_, withMemberName);
        results_ = searchIndex_->matching(searchText_);
    } else {
        results_ = {};
    }
    totals_ = periodTotals(results_, FFAppState::instance().currentWalletIdList());
    display.linkedTitles = LinkedRecordTitles::of(lookups_);
    display.shortenCategoryWalletName = false;
    display.memberLineOnMovements = false;
    model_.setEntries(results_, std::move(display));
    emit totalsChanged();
}

QString SearchTransactionv2WidgetState::formatTotal(double value) const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    // The first shown row supplies the currency symbol for all three totals; with no rows there is
    // none to pass on.
    const std::optional<QString> symbol =
        results_.isEmpty() ? std::nullopt : results_.first().details().walletCurrencySymbol;
    return formatAmount(value, f.shortForm(), totalsSymbolFor(symbol), f.dotSeparator(), f.currencyAfter());
}

QString SearchTransactionv2WidgetState::expenseText() const { return formatTotal(totals_.expense); }
QString SearchTransactionv2WidgetState::incomeText() const { return formatTotal(totals_.income); }
QString SearchTransactionv2WidgetState::netText() const { return formatTotal(totals_.net()); }

QString SearchTransactionv2WidgetState::rangeStartText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), rangeStart_, LocalizationsScope::instance().languageCode());
}
QString SearchTransactionv2WidgetState::rangeEndText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), rangeEnd_, LocalizationsScope::instance().languageCode());
}

void SearchTransactionv2WidgetState::tapRow(int index) {
    // The index comes from the view, and results_ holds the same rows in the order given to the
    // model.
    if (index < 0 || index >= results_.size()) return;
    startTask(openTransactionRow(results_.at(index), lookups_, false, this), kTag);
}

QVariantMap SearchTransactionv2WidgetState::spendingDetails() const {
    const TransactionListEntry* first = results_.isEmpty() ? nullptr : &results_.first();
    return spendingDetailsFigures(totals_.expense, totals_.income, totals_.transfer(), std::nullopt,
                                  first ? first->details().walletCurrencySymbol : std::nullopt,
                                  first ? first->walletCurrencyCode : QString());
}

void SearchTransactionv2WidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
