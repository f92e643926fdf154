/*
 * Derives the value from the time elapsed since a run began, not from the number of ticks, so late
 * or uneven frames don't change its length. Each start records the clock and the present value,
 * and `tick` interpolates from there.
 */
#include "app_pages/onboarding/onboarding_commitment/clock_animation.h"

#include <algorithm>
#include <cmath>

#include "kivo/util/clock.h"

void ClockAnimation::begin(Run run, double target, qint64 ms) {
    run_ = run;
    completed_ = false;
    startMs_ = Clock::instance().nowMsSinceEpoch();
    runMs_ = std::max<qint64>(ms, 0);
    from_ = value_;
    target_ = target;
}

void ClockAnimation::forward() {
    // At a value of 0.25 and a duration of 2000 ms, 1500 ms are left.
    begin(Run::Forward, 1, std::llround(durationMs_ * (1 - value_)));
    // Drops the curve an earlier `animateTo` may have left.
    curve_ = nullptr;
    tick();  // nothing left to run completes at once
}

void ClockAnimation::animateTo(double target, int ms, double (*curve)(double)) {
    begin(Run::To, target, ms);
    curve_ = curve;
    tick();
}

void ClockAnimation::repeat() {
    value_ = 0;
    begin(Run::Loop, 1, durationMs_);
}

void ClockAnimation::tick() {
    if (run_ == Run::None) return;
    const qint64 elapsed = Clock::instance().nowMsSinceEpoch() - startMs_;
    if (run_ == Run::Loop) {
        value_ = double(elapsed % std::max(durationMs_, 1)) / std::max(durationMs_, 1);
        return;
    }
    const double share = runMs_ > 0 ? std::clamp(double(elapsed) / double(runMs_), 0.0, 1.0) : 1.0;
    const double eased = curve_ ? curve_(share) : share;
    value_ = share >= 1 ? target_ : from_ + (target_ - from_) * eased;
    if (share < 1) return;
    const bool ranForward = run_ == Run::Forward;
    // Cleared before the callback, which may then start a new run.
    run_ = Run::None;
    if (!ranForward) return;
    completed_ = true;
    if (onCompleted) onCompleted();
}
