/*
 * Turns the page's latest period and wallet rows into the figures, the category breakdown and the
 * trend series that the view reads. build() does the work: it takes the rows through the cache in
 * readRows, computes figures_, hands them to the widgets and prompts, groups the entries of the
 * selected type, fills the trend and only then emits. Selecting another type or tapping a
 * breakdown line runs it again. The getters combine what the last build stored with FFAppState
 * settings read at the time of the call, such as the amount format.
 */
#include "app_pages/home/overview_section/home_overview_state.h"

#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_pages/home/home_page/home_prompts.h"
#include "app_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "component/period/period_selection/period_kind.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/line_chart_data.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "l10n/app_strings.h"
#include "l10n/home_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/main_currency_service.h"
#include "services/widget_data_sync/widget_data_sync.h"
#include "services/widget_quick_add/widget_quick_add_service.h"

namespace {

const QString kTag = QStringLiteral("[HomePage]");
// The example sentence of the quick-add widget: "dinner 50, shopping 200".
const QString kQuickAddHintKey = QStringLiteral("3wm3v5ln");
constexpr int kCategoryTransactionSlideMs = 300;

QString defaultGroupIcon() { return categoryIconUrl(QStringLiteral("General%20Misc/tap.png")); }

// A group can stand for several category ids; the whole list is carried along because a tap on the
// line queries by it.
SumOfCategoryStruct toStruct(const CategorySum& g) {
    SumOfCategoryStruct s;
    s.categoryTitle = g.title;
    s.totalAmount = g.total;
    s.categoryType = g.type;
    s.categoryIcon = g.icon;
    s.categoryIdList = g.categoryIds;
    return s;
}

bool isTrendPeriod(PeriodKind kind) {
    return kind == PeriodKind::Week || kind == PeriodKind::Month || kind == PeriodKind::Year;
}

}  // namespace

// The page is also the QObject parent, so it owns this object and page_ is never freed here.
HomeOverviewState::HomeOverviewState(HomePageWidgetState* page) : QObject(page), page_(page) {}

// ---- figures ------------------------------------------------------------------------

QString HomeOverviewState::displaySymbol() const {
    // The dollar fallback is applied twice: to an empty own symbol before totalsSymbol sees it,
    // and to an empty answer from totalsSymbol.
    const FFAppState& state = FFAppState::instance();
    const QString own = state.currency().symbol();
    const QString symbol =
        MainCurrencyService::instance().totalsSymbol(own.isEmpty() ? QStringLiteral("$") : own, state.walletsViewedTogether());
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

bool HomeOverviewState::shortForm() const { return FFAppState::instance().amountFormat().shortForm(); }
bool HomeOverviewState::dotSeparator() const { return FFAppState::instance().amountFormat().dotSeparator(); }
bool HomeOverviewState::currencyAfter() const { return FFAppState::instance().amountFormat().currencyAfter(); }

QString HomeOverviewState::money(double value) const {
    return formatAmount(value, shortForm(), displaySymbol(), dotSeparator(), currencyAfter());
}

QString HomeOverviewState::lineMoney(double value) const {
    // The lines carry the first row's own symbol unless totals are combined.
    return formatAmount(value, shortForm(), MainCurrencyService::instance().totalsSymbol(firstRowSymbol_.value_or(QString()),
                                                                             FFAppState::instance().walletsViewedTogether()),
                        dotSeparator(), currencyAfter());
}

QString HomeOverviewState::noRateNotice() const {
    if (currenciesWithoutRate_.isEmpty()) return {};
    return AppStrings::noExchangeRateFor(currenciesWithoutRate_.join(QStringLiteral(", ")));
}

// ---- build --------------------------------------------------------------------------

void HomeOverviewState::build() {
    const auto& periodRows = page_->lastPeriodRows();
    // Signals go out only when a built state is lost, so repeated builds without rows stay silent.
    // The trend is announced too because showTrendCard depends on built_.
    if (!periodRows) {
        // Before the first delivery: the loading card and nothing else.
        if (built_) {
            built_ = false;
            emit loadingChanged();
            emit breakdownChanged();
            emit trendChanged();
        }
        return;
    }
    const FFAppState& state = FFAppState::instance();
    const OverviewRows& rows = readRows(*periodRows);
    const bool allTime = periodKindOf(state.homePageSelectedStats()) == PeriodKind::AllTime;
    // Wallet rows that have not arrived count as an empty list, so the figures do not wait for
    // them.
    figures_ = overviewFigures(rows, page_->lastWalletRows().value_or(QList<WalletViewWithMembersRow>{}),
                               state.currentWalletIdList(), allTime, state.walletsViewedTogether());
    currenciesWithoutRate_ = rows.currenciesWithoutRate;
    // The figures add only codes not listed yet: EUR, GBP from the rows and GBP, JPY from the
    // figures give EUR, GBP, JPY.
    for (const QString& code : figures_.currenciesWithoutRate) {
        if (!currenciesWithoutRate_.contains(code)) currenciesWithoutRate_.append(code);
    }
    firstRowSymbol_ = rows.firstRowSymbol;

    // The hand-offs and the prompts, in this order; none is awaited.
    WidgetDataSync::instance().syncWithData(figures_.netChange, figures_.expense, figures_.income,
                                            WidgetHomeView::current());
    // These steps run on every full build, so also after a type switch or a tapped line, not just
    // on new data.
    startTask(WidgetBudgetSync::instance().sync(), kTag);
    startTask(WidgetQuickAddService::saveContextSnapshot(QuickAddContextInputs::current(),
                                                         LocalizationsScope::instance().getText(kQuickAddHintKey)),
              kTag);
    HomePrompts& prompts = page_->prompts();
    prompts._maybeShowImportPrompt(figures_.expense, figures_.income);
    prompts._maybeShowBadgeCelebration();
    prompts._maybeShowWidgetPromo(figures_.expense, figures_.income);

    // The type's text is the key for the presence flag, the groups and the total, so all three
    // describe the same entries.
    const QString type = CategoryTypeChoices::typeText(selectedCategoryType_);
    hasSelectedType_ = rows.hasType(type);
    groups_.clear();
    for (const CategorySum& g : sumBasedOnUniqueCategoryTitle(rows.categoryEntries(type), defaultGroupIcon())) {
        groups_.append(toStruct(g));
    }
    selectedTypeTotal_ = rows.totalOf(type);
    buildTrend(rows);

    // The old state is noted before built_ is set, so loadingChanged fires only on leaving the
    // loading state. Signals come last because their handlers read the fields filled above.
    const bool wasLoading = !built_;
    built_ = true;
    if (wasLoading) emit loadingChanged();
    emit figuresChanged();
    emit breakdownChanged();
    emit trendChanged();
}

// The returned reference points into rows_ and holds until a later delivery replaces it. While the
// delivery count is unchanged the parsed rows are reused, and convertToTotals works on them in
// place, so it has to bear running repeatedly over the same read.
const OverviewRows& HomeOverviewState::readRows(const QList<InputViewRow>& rows) {
    // The columns are read once per delivery; the conversion follows the selection and
    // the rates of this build.
    if (!rows_ || rowsDelivery_ != page_->periodRowsDelivery()) {
        rows_ = OverviewRows::read(rows);
        rowsDelivery_ = page_->periodRowsDelivery();
    }
    rows_->convertToTotals(FFAppState::instance().walletsViewedTogether());
    return *rows_;
}

// Any number other than Income's selects Expense.
void HomeOverviewState::selectCategoryType(int type) {
    selectCategoryType(type == int(CategoryTypeChoice::Income) ? CategoryTypeChoice::Income : CategoryTypeChoice::Expense);
}

void HomeOverviewState::selectCategoryType(CategoryTypeChoice type) {
    // Choosing the type already selected costs no rebuild. Before the first delivery build()
    // returns early, so the choice is just kept for the first full build.
    if (selectedCategoryType_ == type) return;
    selectedCategoryType_ = type;
    emit typeChanged();
    build();
}

// ---- breakdown ----------------------------------------------------------------------

QVariantList HomeOverviewState::categorySums() const {
    // Raw totals in the order of groups_, so an index here means the same group as in
    // breakdownLines and tapBreakdownLine.
    QVariantList sums;
    for (const SumOfCategoryStruct& g : groups_) {
        sums.append(QVariantMap{{QStringLiteral("categoryTitle"), g.categoryTitle()},
                                {QStringLiteral("totalAmount"), g.totalAmount()},
                                {QStringLiteral("categoryIcon"), g.categoryIcon()}});
    }
    return sums;
}

QVariantList HomeOverviewState::breakdownLines() const {
    QVariantList lines;
    for (const SumOfCategoryStruct& g : groups_) {
        const double total = g.totalAmount();
        // A zero total would divide by zero, so the share is then 0. With totals of 200 and -50
        // the sum is 150: the shares are 1.33 and -0.33, and the bars are held to 1 and 0 while
        // the text keeps the real share.
        const double share = selectedTypeTotal_ != 0 ? total / selectedTypeTotal_ : 0;
        QString percent = formatNumber(share, FormatType::percent);
        if (percent.isEmpty()) percent = QStringLiteral("0%");
        const QString title = g.categoryTitle();
        lines.append(QVariantMap{{QStringLiteral("title"), title.isEmpty() ? QStringLiteral("title") : title},
                                 {QStringLiteral("icon"), g.categoryIcon()},
                                 {QStringLiteral("amountText"), lineMoney(total)},
                                 // A share outside 0 to 1 (negative amounts) fills the bar no further.
                                 {QStringLiteral("fill"), std::clamp(share, 0.0, 1.0)},
                                 {QStringLiteral("shareText"), percent}});
    }
    return lines;
}

void HomeOverviewState::tapBreakdownLine(int index) { startTask(_tapBreakdownLine(index), kTag); }

QCoro::Task<void> HomeOverviewState::_tapBreakdownLine(int index) {
    // The index comes from the view and may no longer match groups_, so one out of range is
    // ignored.
    if (index < 0 || index >= groups_.size()) co_return;
    QPointer<HomeOverviewState> self(this);
    // Copied before the wait, since a build during it can replace groups_. A group without ids
    // skips the query and opens the page with an empty list.
    const QList<qint64> ids = groups_[index].categoryIdList();
    QList<CategoryViewRow> rows;
    if (!ids.isEmpty()) rows = co_await RepositoryRegistry::instance().category().queryViewByIds(ids);
    // The object may be destroyed while the query runs; the QPointer is then null and no member
    // may be touched.
    if (!self) co_return;
    tappedCategories_ = rows;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    const QVariantMap extra{{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(
                                                     TransitionInfo::Type::RightToLeft, kCategoryTransactionSlideMs))}};
    router->pushNamed(QStringLiteral("CategoryTransaction"),
                      withoutNulls({{QStringLiteral("category"), serializeParamList(rows, ParamType::SupabaseRow)}}),
                      extra);
    // Runs only after a push; the exits above leave the built state as it was.
    build();
}

// ---- trend --------------------------------------------------------------------------

int HomeOverviewState::trendKind() const { return FFAppState::instance().homePageSelectedStats(); }

// Needs a finished build, entries of the selected type, a week, month or year period, and the
// user's line chart switch.
bool HomeOverviewState::showTrendCard() const {
    return built_ && hasSelectedType_ && isTrendPeriod(periodKindOf(trendKind())) && FFAppState::instance().showLineChart();
}

QString HomeOverviewState::trendTitle() const {
    if (selectedCategoryType_ == CategoryTypeChoice::Income) return HomeStrings::incomeTrend();
    return LocalizationsScope::instance().getText(QStringLiteral("1ehozvgw"));  // Spending trend
}

void HomeOverviewState::buildTrend(const OverviewRows& rows) {
    // Cleared before the period check, so a period without a trend leaves no old points behind.
    // The two lists run in parallel: date i belongs to value i.
    trendDates_.clear();
    trendValues_.clear();
    const FFAppState& state = FFAppState::instance();
    const PeriodKind kind = periodKindOf(state.homePageSelectedStats());
    if (!isTrendPeriod(kind)) return;
    const QList<DatedAmount> entries = rows.datedAmounts(CategoryTypeChoices::typeText(selectedCategoryType_));
    const QDateTime now = QDateTime::currentDateTime();
    // The check above lets only three kinds through, so the last branch is the year. A month not
    // yet chosen falls back to the current one.
    const QList<DateSum> series =
        kind == PeriodKind::Week    ? lineChartDataWeek(state.selectedWeekState(), entries)
        : kind == PeriodKind::Month ? lineChartDataMonth(state.selectedMonthState().value_or(now), entries)
                                    : lineChartDataYear(state.selectedYearState(), entries);
    for (const DateSum& p : series) {
        trendDates_.append(p.date);
        trendValues_.append(p.sum);
    }
}

// ---- spending details ---------------------------------------------------------------

QVariantMap HomeOverviewState::spendingDetails() const {
    // Amounts come from the last build as plain numbers, while the currency and the period are
    // read now. Code and symbol fall back separately, to USD and $, and the opening balance is
    // flagged for display only for all time.
    const CurrencyDataStruct& currency = FFAppState::instance().currency();
    const QString code = currency.code();
    const QString symbol = currency.symbol();
    return {{QStringLiteral("expense"), figures_.expense},
            {QStringLiteral("income"), figures_.income},
            {QStringLiteral("transfer"), figures_.netTransfer()},
            {QStringLiteral("showInitialBalance"), periodKindOf(trendKind()) == PeriodKind::AllTime},
            {QStringLiteral("initialBalance"), figures_.openingBalance},
            {QStringLiteral("currencyCode"), code.isEmpty() ? QStringLiteral("USD") : code},
            {QStringLiteral("currencySymbol"), symbol.isEmpty() ? QStringLiteral("$") : symbol}};
}
