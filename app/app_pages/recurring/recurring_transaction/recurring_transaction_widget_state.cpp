/*
 * Loads the current wallet's recurring definitions, keeps them sorted and turns each row into a
 * map of display texts for the list. start() applies the stored sort choice and then loads if
 * there is a connection; otherwise the first load waits for the connection to come back. Each load
 * reads the view's rows together with the stored definitions, which add the original amount and
 * currency to a card. The cards are built anew from the rows whenever they are read, so a change
 * of format, currency or language needs just a signal. Opening the add or edit page arranges a
 * reload for the return to this one.
 */
#include "app_pages/recurring/recurring_transaction/recurring_transaction_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "l10n/recurring_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Recurring]");

QString textOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

QVariant orNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant orNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

RecurringTransactionWidgetState::RecurringTransactionWidgetState(QObject* parent) : QObject(parent) {
    // Cards show the app's amount format and currency.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &RecurringTransactionWidgetState::listChanged);
    // The sort labels are translated when they are read, as the card texts are, so a new language
    // has to announce both. Passing this as the context ends the connection with the object.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit listChanged();
        emit sortChanged();
    });
}

// The listener's callback captures this object, so it has to be removed before the object goes.
RecurringTransactionWidgetState::~RecurringTransactionWidgetState() { disposeConnectivityListener(); }

void RecurringTransactionWidgetState::start() {
    initConnectivityListener([this] { emit connectionChanged(); });
    emit connectionChanged();
    // Comes before the load, so that the first rows are already sorted by the stored choice.
    _loadSort();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("RecurringTransaction")}});
    timeZone_ = QString::fromUtf8(Clock::instance().timeZoneName());
    if (timeZone_.isEmpty()) timeZone_ = QStringLiteral("UTC");
    // Offline, no request is made and no failure is shown; onConnectivityChanged() starts the load
    // later.
    if (lastKnownConnected) reload();
}

void RecurringTransactionWidgetState::onConnectivityChanged(bool connected) {
    ConnectivityMixin::onConnectivityChanged(connected);
    // Back online: a page that never loaded loads now; a loaded list shows as it was.
    if (connected && !loadedOnce_ && !loading_) reload();
}

void RecurringTransactionWidgetState::_loadSort() {
    const std::optional<QString> stored = PreferencesStore::instance().getString(kRecurringSortKey);
    const std::optional<RecurringSort> sort = stored ? recurringSortNamed(*stored) : std::nullopt;
    // A missing or unknown name keeps the current order, and an equal one would change nothing.
    if (!sort || *sort == sort_) return;
    sort_ = *sort;
    rows_ = sortedRecurring(rows_, sort_);
    emit sortChanged();
    emit listChanged();
}

void RecurringTransactionWidgetState::setSort(int choice) {
    // Any number other than that of `newest` selects `upcoming`.
    const RecurringSort sort = choice == int(RecurringSort::newest) ? RecurringSort::newest : RecurringSort::upcoming;
    if (sort != sort_) {
        sort_ = sort;
        rows_ = sortedRecurring(rows_, sort_);
        emit sortChanged();
        emit listChanged();
    }
    // Stored even if the order did not change, so choosing the same entry again also retries a
    // write that failed before.
    if (!PreferencesStore::instance().setString(kRecurringSortKey, recurringSortName(sort)))
        logLine(kTag, QStringLiteral("the sort choice was not stored"));
}

QVariantList RecurringTransactionWidgetState::sortChoices() const {
    // The entries stand in the order of the enum's numbers, 0 for upcoming and 1 for newest, which
    // are the numbers setSort() takes.
    return {QVariantMap{{QStringLiteral("label"), RecurringStrings::sortUpcoming()},
                        {QStringLiteral("checked"), sort_ == RecurringSort::upcoming}},
            QVariantMap{{QStringLiteral("label"), RecurringStrings::sortNewest()},
                        {QStringLiteral("checked"), sort_ == RecurringSort::newest}}};
}

QString RecurringTransactionWidgetState::loadFailedText() const { return RecurringStrings::loadFailed(); }
QString RecurringTransactionWidgetState::retryText() const { return CategoryStrings::retry(); }

QCoro::Task<QList<RecurringTransactionsViewRow>> RecurringTransactionWidgetState::_loadRecurring() {
    RecurringRepository& repository = RepositoryRegistry::instance().recurring();
    // Read once, so both requests ask for the same wallet even if the current one changes between
    // them.
    const qint64 walletId = FFAppState::instance().currentWalletId();
    // The list cannot do without these rows, so an error here goes on to the caller, unlike one
    // from the second request.
    QList<RecurringTransactionsViewRow> rows = co_await repository.queryViewForWallet(walletId);
    QHash<qint64, RecurringTransactionsRow> originals;
    try {
        for (const RecurringTransactionsRow& row : co_await repository.queryForWallet(walletId)) {
            // An original needs both its amount and its currency; a row with just one of them gets
            // no entry.
            if (row.originalAmount() && row.originalCurrency()) originals.insert(row.id(), row);
        }
    } catch (const std::exception& e) {
        // The list still shows, without original amounts.
        logLine(kTag, QStringLiteral("stored definitions not read: ") + QString::fromUtf8(e.what()));
    }
    originals_ = std::move(originals);
    co_return rows;
}

void RecurringTransactionWidgetState::reload() { startTask(waitForRequestCompleted(), kTag); }

QCoro::Task<void> RecurringTransactionWidgetState::waitForRequestCompleted() {
    // One load at a time: a call during a running load returns at once and is not queued.
    if (loading_) co_return;
    QPointer<RecurringTransactionWidgetState> self = this;
    loading_ = true;
    // Cleared at the start, so an earlier failure is no longer reported while the retry runs.
    loadFailed_ = false;
    emit loadingChanged();
    QList<RecurringTransactionsViewRow> rows;
    bool failed = false;
    try {
        rows = co_await _loadRecurring();
    } catch (const std::exception& e) {
        failed = true;
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;  // the page closed meanwhile
    loading_ = false;
    loadFailed_ = failed;
    // A failed load keeps the rows already shown. If it was the first one, loadedOnce_ stays
    // false, so the next reconnect tries again.
    if (!failed) {
        loadedOnce_ = true;
        rows_ = sortedRecurring(std::move(rows), sort_);
        emit listChanged();
    }
    // Sent last, so the new rows are in place when the load is reported as over. It goes out after
    // a failure too.
    emit loadingChanged();
}

QVariantList RecurringTransactionWidgetState::cards() const {
    QVariantList list;
    for (const RecurringTransactionsViewRow& row : rows_) list.append(cardOf(row));
    return list;
}

QVariantMap RecurringTransactionWidgetState::cardOf(const RecurringTransactionsViewRow& row) const {
    const FFAppState& app = FFAppState::instance();
    // A type other than "Expense" or "Income", or none, gives an empty sign and is not marked as
    // an expense.
    const QString type = row.categoryType().value_or(QString());
    const AmountFormatStruct& format = app.amountFormat();
    const QString symbol = textOr(app.currency().symbol(), QStringLiteral("$"));
    const QString language = LocalizationsScope::instance().languageCode();
    QVariantMap card{
        {QStringLiteral("categoryTitle"), textOr(row.categoryTitle(), AppStrings::category())},
        {QStringLiteral("iconUrl"), row.categoryIconImageUrl().value_or(QString())},
        {QStringLiteral("hasSubcategory"), row.subcategoryId().has_value()},
        {QStringLiteral("subcategoryTitle"), textOr(row.subcategoryTitle(), AppStrings::subcategory())},
        {QStringLiteral("item"), textOr(row.item(), QStringLiteral("item"))},
        {QStringLiteral("sign"), type == u"Expense" ? QStringLiteral("down") : type == u"Income" ? QStringLiteral("up") : QString()},
        {QStringLiteral("expense"), type == u"Expense"},
        {QStringLiteral("amountText"), formatAmount(row.amount(), format.shortForm(), symbol, format.dotSeparator(),
                                                    format.currencyAfter())},
        {QStringLiteral("nextDateText"), dateTimeFormat(QStringLiteral("yMMMd"), row.nextDate(), language)},
        {QStringLiteral("intervalText"),
         row.intervalValue() ? RecurringStrings::interval(int(*row.intervalValue()), row.intervalUnit().value_or(QString()))
                             : row.intervalUnit().value_or(QString())},
        {QStringLiteral("walletCurrency"), textOr(app.currentWallet().currency().code(), QStringLiteral("USD"))},
    };
    const std::optional<qint64> id = row.id();
    // The two keys are added only when an original is stored, so the view has to allow for cards
    // without them.
    if (id && originals_.contains(*id)) {
        const RecurringTransactionsRow& original = originals_[*id];
        card.insert(QStringLiteral("originalAmount"), orNull(original.originalAmount()));
        card.insert(QStringLiteral("originalCurrency"), orNull(original.originalCurrency()));
    }
    return card;
}

void RecurringTransactionWidgetState::pushAndReloadOnReturn(const QString& route,
                                                            const QList<std::pair<QString, QString>>& query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // A negative depth means that no return is being awaited. The depth is taken before the push:
    // with 2 pages on the stack the push makes 3, which is ignored, and the return to 2 triggers
    // the reload. While a return is awaited, a further push adds no second connection.
    if (returnDepth_ < 0) {
        returnDepth_ = int(router->stack().size());
        QPointer<RecurringTransactionWidgetState> self(this);
        connect(router, &AppRouter::stackChanged, this, [self, router] {
            // "At most" rather than "equal" also catches several pages closed in one step, while
            // pages opened on top of the add or edit page stay above the depth.
            if (!self || self->returnDepth_ < 0 || int(router->stack().size()) > self->returnDepth_) return;
            // Reset and disconnected before the reload, so one return causes one reload and the
            // next push can wait again.
            self->returnDepth_ = -1;
            disconnect(router, &AppRouter::stackChanged, self, nullptr);
            // Without a connection the list keeps the rows it has.
            if (self->lastKnownConnected) self->reload();
        });
    }
    router->pushNamed(route, query,
                      {{kTransitionInfoKey,
                        QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void RecurringTransactionWidgetState::openAdd() {
    // The zone is set in start(), so the fallback covers a tap that comes before it.
    pushAndReloadOnReturn(QStringLiteral("AddRecurringTransaction"),
                          {{QStringLiteral("timeZone"), timeZone_.isEmpty() ? QStringLiteral("UTC") : timeZone_}});
}

void RecurringTransactionWidgetState::openEdit(int index) {
    // Cards and rows share their order, so a card's index is also its row's. The range check
    // covers an index from a longer list that a reload has since shortened.
    if (index < 0 || index >= rows_.size()) return;
    const std::optional<QString> row = serializeParam(rows_[index], ParamType::SupabaseRow);
    // A row that cannot be turned into a route parameter opens nothing, as the edit page takes its
    // row from there.
    if (!row) return;
    pushAndReloadOnReturn(QStringLiteral("EditRecurringTransaction"), {{QStringLiteral("recurringTransaction"), *row}});
}

void RecurringTransactionWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) safePop(*router);
}
