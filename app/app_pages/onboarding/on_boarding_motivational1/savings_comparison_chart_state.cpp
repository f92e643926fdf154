/*
 * Turns clock time into one run value, from which both animated properties are derived.
 * firstFrameShown records the start and starts a 16 ms timer; each tick computes the value from
 * the elapsed time, so late ticks cost smoothness but do not lengthen the run.
 */
#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_chart_state.h"

#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_geometry.h"
#include "kivo/util/clock.h"

SavingsComparisonChartState::SavingsComparisonChartState(QObject* parent) : QObject(parent) {
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, &SavingsComparisonChartState::tick);
}

double SavingsComparisonChartState::curveProgress() const { return savingsCurveProgress(value_); }
double SavingsComparisonChartState::labelOpacity() const { return savingsLabelOpacity(value_); }

void SavingsComparisonChartState::firstFrameShown() {
    if (firstFrameMs_) return;
    firstFrameMs_ = Clock::instance().nowMsSinceEpoch();
    frames_.start();
}

void SavingsComparisonChartState::hidden() {
    // A run that has begun is not stopped by hiding; it plays on to 1.
    if (started_) return;
    left_ = true;
    frames_.stop();
}

void SavingsComparisonChartState::tick() {
    if (!firstFrameMs_ || left_) return;
    const qint64 elapsed = Clock::instance().nowMsSinceEpoch() - *firstFrameMs_;
    if (elapsed < kSavingsChartDelayMs) return;
    const double value = savingsChartValueAt(elapsed);
    // At exactly 350 ms the value is 0, the same as the initial value_; testing started_ lets that
    // first tick through, so the start is still announced.
    if (started_ && value == value_) return;
    started_ = true;
    value_ = value;
    if (value_ >= 1) frames_.stop();
    emit valueChanged();
}
