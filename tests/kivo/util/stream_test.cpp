/*
 * Covers how a StreamController hands values, errors and its close to the callbacks given to
 * listen(). Results are read right after add() without running an event loop, so delivery must
 * happen inside that call. Callbacks write to locals by reference, and each such subscription is
 * declared after those locals so that it is destroyed, and the listening ended, before they are.
 */
#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "kivo/util/stream.h"

TEST(Stream, DestroyingTheSubscriptionCancelsIt) {
    StreamController<int> controller;
    std::vector<int> seen;
    bool lastLeft = false;
    controller.setOnCancel([&] { lastLeft = true; });
    {
        // The returned object carries the listening: the end of this block destroys it, which is
        // why the 2 added later is not seen.
        auto sub = controller.stream().listen([&](const int& v) { seen.push_back(v); });
        controller.add(1);
        EXPECT_TRUE(controller.hasListener());
    }
    controller.add(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_FALSE(controller.hasListener());
    EXPECT_TRUE(lastLeft);
}

TEST(Stream, BroadcastWithReplayHandsLateListenersTheLatestValue) {
    StreamController<QString> controller({.broadcast = true, .replayLatest = true});
    controller.add(QStringLiteral("first"));
    controller.add(QStringLiteral("second"));
    std::vector<QString> a, b;
    // Both values were added before anyone listened. Only the latest is kept, and each new
    // listener gets its own copy of it on joining.
    auto subA = controller.stream().listen([&](const QString& v) { a.push_back(v); });
    auto subB = controller.stream().listen([&](const QString& v) { b.push_back(v); });
    controller.add(QStringLiteral("third"));
    EXPECT_EQ(a, (std::vector<QString>{"second", "third"}));
    EXPECT_EQ(b, (std::vector<QString>{"second", "third"}));
}

TEST(Stream, WithoutReplayLateListenersSeeOnlyNewValues) {
    StreamController<int> controller;
    controller.add(1);
    std::vector<int> seen;
    auto sub = controller.stream().listen([&](const int& v) { seen.push_back(v); });
    controller.add(2);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(Stream, SingleSubscriptionRefusesASecondListener) {
    StreamController<int> controller({.broadcast = false});
    auto sub = controller.stream().listen([](const int&) {});
    EXPECT_THROW((void)controller.stream().listen([](const int&) {}), std::logic_error);
}

TEST(Stream, PausedSubscriptionBuffersAndDeliversInOrderOnResume) {
    StreamController<int> controller;
    std::vector<int> seen;
    auto sub = controller.stream().listen([&](const int& v) { seen.push_back(v); });
    // While paused, values are held back rather than dropped, and resume() must deliver 1 and 2
    // before the later 3.
    sub.pause();
    controller.add(1);
    controller.add(2);
    EXPECT_TRUE(seen.empty());
    sub.resume();
    controller.add(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Stream, ListenerMayCancelItselfAndOthersFromInsideACallback) {
    StreamController<int> controller;
    std::vector<int> first, second;
    // Declared empty and ahead of subA so that the callback can refer to it; it is filled before
    // the first add().
    Subscription<int> subB;
    Subscription<int> subA = controller.stream().listen([&](const int& v) {
        first.push_back(v);
        // This runs while the value 1 is still being delivered, and the second listener must miss
        // even that one. On the value 2 it cancels a subscription that has already ended.
        subB.cancel();
    });
    subB = controller.stream().listen([&](const int& v) { second.push_back(v); });
    controller.add(1);
    controller.add(2);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_TRUE(second.empty());
}

TEST(Stream, ErrorsAndCloseReachListeners) {
    StreamController<int> controller;
    bool gotError = false, done = false;
    auto sub = controller.stream().listen([](const int&) {}, [&](std::exception_ptr) { gotError = true; },
                                          [&] { done = true; });
    controller.addError(std::make_exception_ptr(std::runtime_error("x")));
    // The error before this did not end the subscription, so the done callback still comes.
    controller.close();
    controller.add(5);  // ignored after close
    EXPECT_TRUE(gotError);
    EXPECT_TRUE(done);
}
