/*
 * Checks that a callback waits until its key has been quiet for the delay, that a newer call
 * replaces the waiting one, and that a flush runs it early. The tests share a single debouncer, so
 * each uses its own keys, and they run the event loop for real time.
 */
#include <QObject>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/custom_functions/keyed_debounce.h"

TEST(ListDebounce, OnlyTheLastCallOfAQuietKeyRuns) {
    KeyedDebouncer& debouncer = KeyedDebouncer::instance();
    QObject page;
    QStringList ran;
    debouncer.debounce("k", 60, &page, [&] { ran << "c"; });
    debouncer.debounce("k", 60, &page, [&] { ran << "co"; });
    debouncer.debounce("other", 10, &page, [&] { ran << "other"; });
    // Replaces both earlier calls for this key. The other key has its own, shorter wait, so it
    // runs first.
    debouncer.debounce("k", 60, &page, [&] { ran << "cof"; });
    EXPECT_TRUE(waitUntil([&] { return ran.contains("cof"); }, 2000));
    EXPECT_EQ(ran, (QStringList{"other", "cof"}));
    EXPECT_FALSE(debouncer.isPending("k"));
}

TEST(ListDebounce, AClosedPageGetsNothing) {
    KeyedDebouncer& debouncer = KeyedDebouncer::instance();
    bool ran = false;
    {
        // The inner scope destroys the page while the call is still waiting; the flag lives
        // outside so that it can be read afterwards.
        QObject page;
        debouncer.debounce("closing", 20, &page, [&] { ran = true; });
    }
    // The condition stays false, so this waits out the full 80 ms, well past the delay of 20.
    waitUntil([] { return false; }, 80);
    EXPECT_FALSE(ran);
}

TEST(ListDebounce, AFlushRunsTheLastCallNowAndOnlyOnce) {
    KeyedDebouncer& debouncer = KeyedDebouncer::instance();
    QObject page;
    QStringList ran;
    debouncer.flush("flushed");  // nothing pending: nothing runs
    debouncer.debounce("flushed", 60, &page, [&] { ran << "c"; });
    debouncer.debounce("flushed", 60, &page, [&] { ran << "co"; });
    debouncer.flush("flushed");
    // Read before the event loop turns again, so the flush must have run the callback directly.
    EXPECT_EQ(ran, QStringList{"co"});
    EXPECT_FALSE(debouncer.isPending("flushed"));
    debouncer.flush("flushed");
    waitUntil([] { return false; }, 120);
    EXPECT_EQ(ran, QStringList{"co"}) << "the wait that was cut short never runs it again";
}
