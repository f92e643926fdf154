/*
 * Loads the entries for a range of periods and groups them into one total per period, with an
 * average. setSource() has to come before start(), which takes the first range and period from the
 * app state and calls load(). Paging and range changes go through load() again, which computes the
 * periods and starts runLoad(); its answer, like any app state change, ends in regroup(). The
 * counter load_ ties an answer to the newest request.
 */
#include "component/category/category_trend_chart/category_trend_chart_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "component/period/period_selection/period_kind.h"
#include "component/transactions/transaction_list/app_totals_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"

namespace {

const QString kTag = QStringLiteral("[CategoryTrend]");

bool appShowsMonth() {
    const FFAppState& s = FFAppState::instance();
    return periodKindOf(s.homePageSelectedStats()) == PeriodKind::Month && s.selectedMonthState().has_value();
}

}  // namespace

CategoryTrendChartWidgetState::CategoryTrendChartWidgetState(QObject* parent) : QObject(parent) {
    // The currency, amount format and language may change under the sheet.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        // Before start() there are no periods to group by.
        if (started_) regroup();
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &CategoryTrendChartWidgetState::chartChanged);
}

void CategoryTrendChartWidgetState::setSource(Loader loader, std::optional<QString> categoryType,
                                              std::optional<int> monthStartDay) {
    loader_ = std::move(loader);
    categoryType_ = std::move(categoryType);
    monthStartDay_ = monthStartDay;
}

void CategoryTrendChartWidgetState::start() {
    // A repeated call must not throw away the range and period the user has moved to.
    if (started_) return;
    started_ = true;
    const FFAppState& s = FFAppState::instance();
    const std::optional<QDateTime> month = s.selectedMonthState();
    // A given start day wins, then the day of the selected month, then 1: with none given and a
    // selected month of 15 March, periods start on the 15th.
    const int startDay = monthStartDay_.value_or(month ? month->toLocalTime().date().day() : 1);
    currentPeriod_ = currentMonthStartDate(startDay).date();
    range_ = periodKindOf(s.homePageSelectedStats()) == PeriodKind::Year ? TrendRange::Year : TrendRange::SixMonths;
    year_ = s.selectedYearState().toLocalTime().date().year();
    // appShowsMonth() is true only when the selected month is set, which is what allows the
    // dereference.
    end_ = appShowsMonth() ? month->toLocalTime().date() : currentPeriod_;
    load();
}

void CategoryTrendChartWidgetState::load() {
    // The index refers to the old periods, so it cannot carry over to the new ones.
    selectedBar_.reset();
    starts_ = CategoryTrend::periodStarts(range_, end_, year_);
    const auto [first, last] = CategoryTrend::loadBounds(range_, starts_);
    // Puts the totals on the new periods right away, still from the entries of the previous load,
    // until the answer arrives.
    regroup();
    emit selectionChanged();
    if (!loader_) return;
    latestBounds_ = {localDayStart(first), localDayStart(last)};
    // Raising the number makes earlier runs stale: if load 1 answers after load 2 began, 1 !=
    // load_ and its rows are dropped.
    startTask(runLoad(++load_, latestBounds_.first, latestBounds_.second), kTag);
}

QCoro::Task<void> CategoryTrendChartWidgetState::runLoad(int load, QDateTime start, QDateTime end) {
    QPointer<CategoryTrendChartWidgetState> self(this);
    try {
        QList<InputViewRow> rows = co_await loader_(start, end);
        // The object may be destroyed during the await, so self is tested before the member load_
        // is read.
        if (!self || load != load_) co_return;
        entries_ = TransactionListEntry::fromRows(rows);
        hasResult_ = true;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        // The chart stays empty until the user pages or changes the range.
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
        // Entries of the previous range would otherwise be grouped under the new periods.
        entries_.clear();
        hasResult_ = false;
    }
    // Set after success and failure alike, so it equals load_ once the newest request has been
    // answered.
    answered_ = load;
    regroup();
}

void CategoryTrendChartWidgetState::regroup() {
    // Runs on every regroup, not just after a load, so a change in the app state reaches the
    // totals without fetching rows again.
    TransactionListEntry::convertAllForTotals(entries_);
    totals_ = CategoryTrend::totals(range_, starts_, entries_, categoryType_);
    average_ = hasResult_ ? CategoryTrend::average(range_, starts_, totals_, Clock::instance().today()) : std::nullopt;
    emit chartChanged();
}

void CategoryTrendChartWidgetState::setRange(int range) {
    // The bounds check comes before the cast to the enum; choosing the current range again does
    // not reload.
    if (range < 0 || range > int(TrendRange::Year) || range == int(range_)) return;
    range_ = TrendRange(range);
    load();
}

void CategoryTrendChartWidgetState::step(int delta) {
    if (range_ == TrendRange::Year) {
        year_ += delta;
    } else {
        // Pages by as many periods as are shown, whereas the year range moves by whole years: 2024
        // with -1 gives 2023.
        end_ = CategoryTrend::steppedEnd(end_, delta, int(starts_.size()), currentPeriod_);
    }
    load();
}

bool CategoryTrendChartWidgetState::canGoNext() const {
    // With today in 2025, 2024 can go forward and 2025 cannot.
    if (range_ == TrendRange::Year) return year_ < Clock::instance().today().year();
    return end_ < currentPeriod_;
}

void CategoryTrendChartWidgetState::toggleBar(int index) {
    if (index < 0 || index >= totals_.size()) return;
    // Tapping bar 2 selects it, and tapping it again clears the selection.
    selectedBar_ = selectedBar_ == index ? std::nullopt : std::optional(index);
    emit selectionChanged();
}

QString CategoryTrendChartWidgetState::selectedBarText() const {
    // regroup() replaces the totals without touching the selection, so the index is checked again.
    if (!selectedBar_ || *selectedBar_ >= totals_.size()) return {};
    return formatAppTotal(totals_[*selectedBar_]);
}

QString CategoryTrendChartWidgetState::rangeLabel() const {
    return CategoryTrend::rangeLabel(range_, starts_, year_, FFLocalizations::of().languageCode());
}

QString CategoryTrendChartWidgetState::averageText() const { return average_ ? formatAppTotal(*average_) : QString(); }

QVariantList CategoryTrendChartWidgetState::totalValues() const {
    // An empty list means no result yet or a failed load, as distinct from periods that total
    // zero.
    if (!hasResult_) return {};
    QVariantList values;
    for (double t : totals_) values.append(t);
    return values;
}

QStringList CategoryTrendChartWidgetState::monthLabels() const {
    const QString locale = FFLocalizations::of().languageCode();
    QStringList labels;
    for (const QDate& start : starts_) labels.append(dateTimeFormat(QStringLiteral("MMM"), localDayStart(start), locale));
    return labels;
}

QVariantList CategoryTrendChartWidgetState::pageMonths() const {
    QVariantList flags;
    // One flag per period, in the same order as monthLabels().
    for (int i = 0; i < starts_.size(); ++i) flags.append(isPageMonth(i));
    return flags;
}

bool CategoryTrendChartWidgetState::isPageMonth(int index) const {
    if (!appShowsMonth() || index < 0 || index >= starts_.size()) return false;
    const QDate month = FFAppState::instance().selectedMonthState()->toLocalTime().date();
    const QDate start = starts_[index];
    // The year range ignores the day: a start of 1 March matches a selected month of 15 March of
    // that year. The other ranges need the exact date, so there the same pair does not match.
    if (range_ == TrendRange::Year) return start.year() == month.year() && start.month() == month.month();
    return start == month;
}

QStringList CategoryTrendChartWidgetState::rangeTexts() const {
    return {AppStrings::sixMonths(), AppStrings::twelveMonths(), FFLocalizations::of().getText(QStringLiteral("jhc0l0m2"))};
}

QString CategoryTrendChartWidgetState::titleText() const { return AppStrings::monthlyTrend(); }

QString CategoryTrendChartWidgetState::averageLabel() const { return AppStrings::monthlyAverage(); }
