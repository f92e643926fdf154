#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>

#include "kivo/custom_functions/period_functions.h"

// The period helpers run per row in lists and per day in calendars. The floor is the
// same calendar-day arithmetic on QDate, without making a local moment of the result.

namespace {

// The days a month of rows falls on, with the time of day of a real entry.
QList<QDateTime> rowDates(QDate first, int days) {
    QList<QDateTime> dates;
    for (int i = 0; i < days; ++i) dates.append(QDateTime(first.addDays(i), QTime(10, 30)));
    return dates;
}

QDate monthStart(QDate day, int startDay) {
    const QDate first(day.year(), day.month(), 1);
    return first.addDays(std::clamp(startDay, 1, first.daysInMonth()) - 1);
}

}  // namespace

// One date asked again and again, as a list of rows of one period does.
static void BM_MonthPeriod(benchmark::State& state) {
    const QDateTime date(QDate(2024, 1, 25), QTime(10, 30));
    for (auto _ : state) {
        benchmark::DoNotOptimize(selectedMonthStartDate(25, date));
        benchmark::DoNotOptimize(selectedMonthEnd(date));
    }
}
BENCHMARK(BM_MonthPeriod);

static void BM_MonthPeriodFloor(benchmark::State& state) {
    const QDateTime date(QDate(2024, 1, 25), QTime(10, 30));
    for (auto _ : state) {
        const QDate day = date.date();
        benchmark::DoNotOptimize(monthStart(day, 25));
        benchmark::DoNotOptimize(day.addMonths(1).addDays(-1));
    }
}
BENCHMARK(BM_MonthPeriodFloor);

// Every day of two months in turn, as rows or calendar cells do.
static void BM_MonthPeriodAcrossDays(benchmark::State& state) {
    const QList<QDateTime> dates = rowDates(QDate(2024, 1, 1), 60);
    qsizetype i = 0;
    for (auto _ : state) {
        const QDateTime& date = dates[i++ % dates.size()];
        benchmark::DoNotOptimize(selectedMonthStartDate(date.date().day(), date));
        benchmark::DoNotOptimize(selectedMonthEnd(date));
    }
}
BENCHMARK(BM_MonthPeriodAcrossDays);

static void BM_MonthPeriodAcrossDaysFloor(benchmark::State& state) {
    const QList<QDateTime> dates = rowDates(QDate(2024, 1, 1), 60);
    qsizetype i = 0;
    for (auto _ : state) {
        const QDate day = dates[i++ % dates.size()].date();
        benchmark::DoNotOptimize(monthStart(day, day.day()));
        benchmark::DoNotOptimize(day.addMonths(1).addDays(-1));
    }
}
BENCHMARK(BM_MonthPeriodAcrossDaysFloor);

// Each time a month not asked for lately: the cost of a day's first use.
static void BM_MonthPeriodFirstUse(benchmark::State& state) {
    const QList<QDateTime> dates = rowDates(QDate(2000, 1, 1), 366 * 40);
    qsizetype i = 0;
    for (auto _ : state) {
        const QDateTime& date = dates[(i += 31) % dates.size()];
        benchmark::DoNotOptimize(selectedMonthStartDate(date.date().day(), date));
        benchmark::DoNotOptimize(selectedMonthEnd(date));
    }
}
BENCHMARK(BM_MonthPeriodFirstUse);

// Its floor: the two local moments made directly, one zone conversion each.
static void BM_MonthPeriodFirstUseFloor(benchmark::State& state) {
    const QList<QDateTime> dates = rowDates(QDate(2000, 1, 1), 366 * 40);
    qsizetype i = 0;
    for (auto _ : state) {
        const QDate day = dates[(i += 31) % dates.size()].date();
        benchmark::DoNotOptimize(QDateTime(day, QTime(0, 0), Qt::LocalTime));
        benchmark::DoNotOptimize(QDateTime(day.addMonths(1).addDays(-1), QTime(0, 0), Qt::LocalTime));
    }
}
BENCHMARK(BM_MonthPeriodFirstUseFloor);

static void BM_WeekStart(benchmark::State& state) {
    const QDateTime date(QDate(2024, 1, 10), QTime(18, 45));
    for (auto _ : state) benchmark::DoNotOptimize(startOfWeek(date));
}
BENCHMARK(BM_WeekStart);

BENCHMARK_MAIN();
