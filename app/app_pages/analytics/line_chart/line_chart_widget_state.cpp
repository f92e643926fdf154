/*
 * Turns the chosen type and period into parallel lists of dates and values for the chart. Changes
 * funnel into rebuild, which checks the network, starts a numbered read and at once redraws the
 * entries already held; the answer replaces those entries and redraws again through showPoints.
 * The period itself lives in the app state, so the bounds, the title and the points take it from
 * there on each use, while the kind and type are kept here.
 */
#include "app_pages/analytics/line_chart/line_chart_widget_state.h"
#include "app_pages/analytics/line_chart/line_chart_series.h"

#include <QPointer>

#include "app_state.h"
#include "component/period/period_picker/period_picker.h"
#include "component/period/period_picker/pick_period_value.h"
#include "component/transactions/transaction_list/app_totals_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[LineChart]");
// The three kinds must stay consecutive: setPeriodState accepts a kind by checking the range from
// week to year.
constexpr int kWeek = 2;
constexpr int kMonth = 3;
constexpr int kYear = 4;

// Without a chosen month the current one stands in, and the bounds, the points and the title all
// go through here so that they agree on it.
QDateTime monthState() { return FFAppState::instance().selectedMonthState().value_or(firstofCurrentMonth()); }

}  // namespace

LineChartWidgetState::LineChartWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &LineChartWidgetState::rebuild);
    // A new language changes only texts computed on demand, so a signal is enough and nothing is
    // read.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &LineChartWidgetState::chartChanged);
}

LineChartWidgetState::~LineChartWidgetState() { disposeConnectivityListener(); }

void LineChartWidgetState::start() {
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { rebuild(); });
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("LineChart")}});
    rebuild();
}

LineChartWidgetState::Stage LineChartWidgetState::stage() const {
    // Offline outranks a result: entries from an earlier read do not keep the chart on screen once
    // the connection is gone.
    if (offline_) return Stage::Offline;
    return hasResult_ ? Stage::Content : Stage::Loading;
}

std::pair<QDateTime, QDateTime> LineChartWidgetState::bounds() const {
    const FFAppState& s = FFAppState::instance();
    switch (periodState_) {
    case kWeek:
        return {s.selectedWeekState(), selectedDayNext1Week(s.selectedWeekState())};
    case kYear:
        return {s.selectedYearState(), selectedYearEnd(s.selectedYearState())};
    default:
        return {monthState(), selectedMonthEnd(monthState())};
    }
}

void LineChartWidgetState::rebuild() {
    // The app state is connected in the constructor, so its changes can arrive before the page has
    // started.
    if (!started_) return;
    if (!hasNetworkConnection()) {
        offline_ = true;
        emit chartChanged();
        return;
    }
    offline_ = false;
    // Each read carries its own number. If read 4 starts while 3 still waits, 3 finds read_ at 4
    // when it resumes and leaves without touching the entries.
    startTask(read(++read_), kTag);
    // Until the answer, the entries held are shown for the new kind and currency.
    showPoints();
}

QCoro::Task<void> LineChartWidgetState::read(int read) {
    QPointer<LineChartWidgetState> self(this);
    // Stored before the wait, so latestReadBounds tells the days of the newest read even while it
    // is unanswered.
    latestBounds_ = bounds();
    const FFAppState& s = FFAppState::instance();
    const QList<qint64> wallets = s.currentWalletIdList();
    try {
        QList<InputViewRow> rows = co_await RepositoryRegistry::instance().input().queryInputViewOfType(
            latestBounds_.first, latestBounds_.second, wallets, chartType_);
        // The pointer is tested first because read_ is a member: with the page destroyed during
        // the wait, it may not be touched.
        if (!self || read != read_) co_return;
        entries_ = TransactionListEntry::fromRows(rows);
        hasResult_ = true;
        offline_ = false;
    } catch (const std::exception& e) {
        if (!self || read != read_) co_return;
        logLine(kTag, QStringLiteral("read failed: ") + QString::fromUtf8(e.what()));
        offline_ = true;
    }
    // Set after a failure as well, so idle() turns true however the newest read ended.
    answered_ = read;
    showPoints();
}

// Only rows of the chosen type enter the series (the read asked for them alone).
void LineChartWidgetState::showPoints() {
    const FFAppState& s = FFAppState::instance();
    // Converted again at each redraw, so entries read earlier follow the conversion in force now
    // without a new read.
    TransactionListEntry::convertAllForTotals(entries_);
    const QDateTime start = periodState_ == kWeek   ? s.selectedWeekState()
                            : periodState_ == kYear ? s.selectedYearState()
                                                    : monthState();
    dates_.clear();
    values_.clear();
    for (const DateSum& p : lineChartSeries(periodState_, start, entries_, chartType_)) {
        dates_.append(p.date);
        values_.append(p.sum);
    }
    emit chartChanged();
}

QString LineChartWidgetState::periodText() const {
    const FFAppState& s = FFAppState::instance();
    const FFLocalizations l = FFLocalizations::of();
    const QString locale = l.languageCode();
    switch (periodState_) {
    case kWeek: {
        const QDateTime start = s.selectedWeekState();
        return dateTimeFormat(QStringLiteral("MMMEd"), start, locale) + u' ' + l.getText(QStringLiteral("k0wunuhe")) +
               u' ' + dateTimeFormat(QStringLiteral("MMMEd"), selectedDayNext1Week(start), locale);
    }
    case kYear:
        return dateTimeFormat(QStringLiteral("y"), s.selectedYearState(), locale);
    default:
        return dateTimeFormat(QStringLiteral("yMMMM"), monthState(), locale);
    }
}

QString LineChartWidgetState::currencySymbol() const { return appTotalsSymbol(); }
bool LineChartWidgetState::shortForm() const { return FFAppState::instance().amountFormat().shortForm(); }
bool LineChartWidgetState::dotSeparator() const { return FFAppState::instance().amountFormat().dotSeparator(); }
bool LineChartWidgetState::currencyAfter() const { return FFAppState::instance().amountFormat().currencyAfter(); }

void LineChartWidgetState::setChartType(const QString& type) {
    // Anything but "Income" becomes "Expense", so the query and the series filter see one of these
    // two words.
    chartType_ = type == u"Income" ? QStringLiteral("Income") : QStringLiteral("Expense");
    rebuild();
}

void LineChartWidgetState::setPeriodState(int kind) {
    // A kind such as 1 or 5 is ignored: the period stays and no read starts.
    if (kind < kWeek || kind > kYear) return;
    periodState_ = kind;
    rebuild();
}

void LineChartWidgetState::openPeriodPicker() { startTask(pickPeriod(), kTag); }

QCoro::Task<void> LineChartWidgetState::pickPeriod() {
    QPointer<LineChartWidgetState> self(this);
    if (periodState_ == kMonth) {
        // This page keeps the month's 1st, whatever day the user's months start on.
        const std::optional<QDateTime> picked = co_await showMonthPicker(FFAppState::instance().selectedMonthState());
        // No value leaves the stored month as it is. The choice goes to the app state, so it is
        // kept even if this page closed while the picker was open.
        if (picked) FFAppState::instance().setSelectedMonthState(*picked);
    } else {
        co_await pickPeriodValue(periodKindOf(periodState_), std::nullopt);
    }
    if (self) self->rebuild();
}

void LineChartWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
