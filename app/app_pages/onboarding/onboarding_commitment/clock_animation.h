#pragma once

#include <QtGlobal>
#include <functional>

// A value from 0 to 1 moved on the app's clock (Clock) by tick(), so tests step it on a
// fixed clock: a run forward to 1 at the animation's own speed, a run to a target over
// a set time along a curve, or an endless loop from 0 to 1.
class ClockAnimation {
public:
    explicit ClockAnimation(int durationMs) : durationMs_(durationMs) {}

    double value() const { return value_; }
    // A forward run has reached 1 (and nothing has moved it since).
    bool isCompleted() const { return completed_; }
    bool isRunning() const { return run_ != Run::None; }

    // From the current value to 1; the time left is the duration times what is missing.
    void forward();
    // From the current value to `target` over `ms`, along `curve` (of the time's share).
    void animateTo(double target, int ms, double (*curve)(double));
    // 0 to 1 over the duration, again and again.
    void repeat();
    void stop() { run_ = Run::None; }

    // Moves the value to the clock's time; runs onCompleted when a forward run ends.
    void tick();
    std::function<void()> onCompleted;

private:
    enum class Run { None, Forward, To, Loop };
    void begin(Run run, double target, qint64 ms);

    int durationMs_;
    double value_ = 0;
    bool completed_ = false;
    Run run_ = Run::None;
    qint64 startMs_ = 0;
    qint64 runMs_ = 0;
    double from_ = 0;
    double target_ = 0;
    double (*curve_)(double) = nullptr;
};
