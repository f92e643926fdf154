#include <QTimer>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/util/signal_gate.h"
#include "kivo/util/signal_within.h"

using namespace std::chrono_literals;

// A signal in time wakes the wait with true; the time running out wakes it with false,
// and the signal coming after that reaches nothing.
TEST(SignalWithin, TellsASignalInTimeFromTheTimeRunningOut) {
    SignalGate early;
    QTimer::singleShot(10, &early, &SignalGate::open);
    EXPECT_TRUE(runTask(signalWithin(&early, &SignalGate::opened, 10s)));

    SignalGate late;
    EXPECT_FALSE(runTask(signalWithin(&late, &SignalGate::opened, 10ms)));
    late.open();
    QCoreApplication::processEvents();
}

// The signal and the end of the time in one turn of the event loop, the signal first,
// over and over: the wait ends once, and what the other side left queued is dropped
// (a timed wait that takes the signal through the event queue gets it after it has
// ended, and crashes).
TEST(SignalWithin, ASignalInTheTurnTheTimeRunsOutWakesNothingLate) {
    for (int i = 0; i < 300; ++i) {
        SignalGate gate;
        QTimer sender;  // a timer too, due with the wait's own, and ahead of it
        sender.setSingleShot(true);
        QObject::connect(&sender, &QTimer::timeout, &gate, &SignalGate::open);
        sender.start(0);
        EXPECT_TRUE(runTask(signalWithin(&gate, &SignalGate::opened, 0ms))) << "the signal went first";
        QCoreApplication::processEvents();
    }
}
