/*
 * Shows the transactions that count towards one budget in the current period, with their total set
 * against the budget amount. The budget arrives as serialised text and is parsed once per new
 * text, while the period is read from the shared app state. Showing the page, a change of the app
 * state, an arrow tap and a retry all lead to query(), which fills the list model, the rows and
 * the total together. Queries may overlap, so each takes a number and only the newest one may
 * change what is shown. Text properties are built on demand, so a signal must follow whatever they
 * depend on.
 */
#include "app_pages/budget/budget_transaction/budget_transaction_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"
#include "component/transactions/transaction_list/transaction_row_record.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/budget_period.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/budget_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/budget_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[BudgetTransaction]");

// The budget's categories: its ids, else those of its category list.
QList<qint64> categoryIdsOf(const BudgetMultiCatInputStruct& budget) {
    // The explicit ids win whenever there are any, so the category list is not merged in. With no
    // ids and categories 4 and 9 the result is 4, 9; with neither it is empty, and query() then
    // asks the repository nothing.
    if (!budget.allCategoryIds().isEmpty()) return budget.allCategoryIds();
    QList<qint64> ids;
    for (const auto& category : budget.categoriesData()) ids.append(category.id());
    return ids;
}

}  // namespace

BudgetTransactionWidgetState::BudgetTransactionWidgetState(QObject* parent) : QObject(parent) {
    // The page watches the app state: a change there (the amount format, the period) queries again.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        // Changes before pageShown() are ignored, as that call starts the first query itself.
        if (shown_) startTask(query(), kTag);
    });
    // The period and the amounts are formatted when read, so the signals alone make the view read
    // them again in the new language; no query is needed.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit periodChanged();
        emit totalsChanged();
    });
}

void BudgetTransactionWidgetState::setBudgetInputList(const QString& text) {
    if (text == budgetText_) return;
    // The text is kept even when it can't be read, so setting the same text again does not parse
    // it again.
    budgetText_ = text;
    try {
        budget_ = ParamCodec<BudgetMultiCatInputStruct>::read(text).value_or(BudgetMultiCatInputStruct());
    } catch (const std::exception&) {
        budget_ = BudgetMultiCatInputStruct();  // an unreadable budget shows as an empty one
    }
    emit budgetChanged();
    // The total and the percentage are measured against the budget's amount and currency symbol,
    // so a new budget changes them even while the rows stay. No query starts here: query() reads
    // the budget that is set when it runs.
    emit totalsChanged();
}

QString BudgetTransactionWidgetState::title() const {
    return budget_.budgetTitle().isEmpty() ? QStringLiteral("title") : budget_.budgetTitle();
}

QVariantList BudgetTransactionWidgetState::categories() const {
    QVariantList out;
    for (const auto& category : budget_.categoriesData()) {
        out.append(QVariantMap{{QStringLiteral("title"), category.title()},
                               {QStringLiteral("iconUrl"), category.iconImageUrl()}});
    }
    return out;
}

void BudgetTransactionWidgetState::pageShown() {
    // Only the first showing logs the screen and loads; later calls do nothing.
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"),
                     {{QStringLiteral("screen_name"), QStringLiteral("BudgetTransaction")}});
    // Loading waits for the next turn of the event loop. With this object as the timer's context,
    // nothing runs if it is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        startTask(loadWallets(), kTag);
        startTask(query(), kTag);
    });
}

QCoro::Task<void> BudgetTransactionWidgetState::loadWallets() {
    QPointer<BudgetTransactionWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        // The page may close during the wait, so members are touched only while the guarded
        // pointer still holds.
        if (self) lookups_.wallets = std::move(wallets);
    } catch (const std::exception& e) {
        // Without wallets a row does not open; the list itself is unaffected.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

// Runs one query for the budget and period set at this moment. The rows already shown stay until
// it ends, unless the caller dropped them first, as step() does.
QCoro::Task<void> BudgetTransactionWidgetState::query() {
    QPointer<BudgetTransactionWidgetState> self(this);
    // Two quick calls get the numbers 1 and 2. If 1 answers after 2, it no longer equals
    // latestQuery_ and is dropped, whether it succeeded or failed.
    const int request = ++latestQuery_;
    const FFAppState& state = FFAppState::instance();
    const QList<qint64> categoryIds = categoryIdsOf(budget_);
    QList<InputViewRow> rows;
    if (!categoryIds.isEmpty()) {  // a budget without categories counts nothing
        try {
            rows = co_await RepositoryRegistry::instance().budget().queryPeriodTransactions(
                state.budgetPeriodStart(), state.budgetPeriodEnd(), categoryIds, budget_.walletIds());
        } catch (const std::exception& e) {
            // The pointer is tested first because latestQuery_ is a member and can't be read once
            // the object is gone. An outdated failure must not wipe the rows of a newer answer.
            if (!self || request != latestQuery_) co_return;
            logLine(kTag, QStringLiteral("query failed: ") + QString::fromUtf8(e.what()));
            showNoRows();
            failed_ = true;
            emit loadingChanged();
            emit totalsChanged();
            co_return;
        }
    }
    // Only the latest query is shown, and nothing once the page has closed.
    if (!self || request != latestQuery_) co_return;
    rows_ = TransactionListEntry::fromRows(rows);
    spent_ = 0;
    // A row without an amount adds 0: amounts of 20, none and 5 give 25. Signs are kept as they
    // come.
    for (const auto& row : rows) spent_ += row.amount().value_or(0);
    TransactionListDisplay display = TransactionListDisplay::current();
    // The app-wide setting can turn this mode on, and so can a budget that names two or more
    // wallets; a budget with one wallet leaves the setting as it is.
    display.multipleWalletMode = display.multipleWalletMode || budget_.walletIds().size() >= 2;
    model_.setEntries(rows_, display);
    hasAnswer_ = true;
    failed_ = false;
    emit loadingChanged();
    emit periodChanged();
    emit totalsChanged();
}

// Clears rows, total and model together, since tapRow() looks up a model index in rows_. It emits
// nothing, so the caller sends loadingChanged and totalsChanged once its own flags are set.
void BudgetTransactionWidgetState::showNoRows() {
    rows_.clear();
    spent_ = 0;
    model_.setEntries(rows_, TransactionListDisplay::current());
    hasAnswer_ = false;
}

// An error stays on show until the new query ends, because query() changes failed_ only then.
void BudgetTransactionWidgetState::retry() { startTask(query(), kTag); }

void BudgetTransactionWidgetState::step(int periods) {
    FFAppState& state = FFAppState::instance();
    // The new period is worked out from both old bounds before either is written, so the second
    // bound is not derived from a half-moved period.
    const BudgetPeriod moved = stepBudgetPeriod(budget_.budgetRecurrence(), budget_.systemStartDate(),
                                                {state.budgetPeriodStart(), state.budgetPeriodEnd()}, periods);
    state.setBudgetPeriodStart(moved.start);
    state.setBudgetPeriodEnd(moved.end);
    // The rows shown belong to the period left: the new one's rows or its error replace them.
    showNoRows();
    failed_ = false;
    emit loadingChanged();
    emit periodChanged();
    emit totalsChanged();
    // If writing the bounds has already started queries through the app state's signal, this one
    // has a higher number and replaces them. It runs after both bounds are set, so it asks for the
    // whole new period.
    startTask(query(), kTag);
}

void BudgetTransactionWidgetState::previousPeriod() { step(-1); }
void BudgetTransactionWidgetState::nextPeriod() { step(1); }

QString BudgetTransactionWidgetState::periodText() const {
    const FFLocalizations l = FFLocalizations::of();
    const FFAppState& state = FFAppState::instance();
    const QString recurrence = budget_.budgetRecurrence();
    const QString pattern = budgetPeriodDatePattern(recurrence);
    // A recurrence without a date pattern shows no period at all.
    if (pattern.isEmpty()) return {};
    const QString start = dateTimeFormat(pattern, state.budgetPeriodStart(), l.languageCode());
    // Some recurrences are named by their start alone; the others read as start, joining text,
    // end, with both dates in the same pattern.
    if (!budgetPeriodShowsEnd(recurrence)) return start;
    const QString joinKey = pattern == u"yMMMd" ? QStringLiteral("mzcq7ei3") : QStringLiteral("wgtp2kwl");  // "-"
    return start + u' ' + l.getText(joinKey) + u' ' + dateTimeFormat(pattern, state.budgetPeriodEnd(), l.languageCode());
}

QString BudgetTransactionWidgetState::amountText(double amount) const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), budget_.currencySymbol(), f.dotSeparator(), f.currencyAfter());
}

QString BudgetTransactionWidgetState::spentText() const { return amountText(spent_); }
QString BudgetTransactionWidgetState::budgetText() const { return amountText(budget_.budgetAmount()); }
QString BudgetTransactionWidgetState::percentText() const {
    return budgetPercentText(budgetSpentRatio(spent_, budget_.budgetAmount()));
}

void BudgetTransactionWidgetState::tapRow(int index) {
    // A tap is ignored until the wallets have loaded, and also when the index no longer fits, as
    // after an arrow tap has emptied the rows.
    if (index < 0 || index >= rows_.size() || !lookups_.wallets) return;
    startTask(openTransactionRow(rows_.at(index), lookups_, true, this), kTag);
}

void BudgetTransactionWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

// The language comes in as an argument, so a QML binding that passes the current code is evaluated
// again when that code changes.
QString BudgetTransactionWidgetState::errorText(const QString& languageCode) const {
    return AppStrings::errorLoadingTransactions(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString BudgetTransactionWidgetState::retryText(const QString& languageCode) const {
    return BudgetStrings::retry(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}
