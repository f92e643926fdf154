#include <QQuickWindow>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "platform/app_lifecycle/app_lifecycle.h"

// The lifecycle layer over real windows of the platform: hidden or minimised is paused,
// shown again is not, and each change is told once.
namespace {

using State = AppLifecycle::State;

TEST(AppLifecycleTest, HiddenOrMinimisedWindowsPauseAndShowingThemAgainEndsIt) {
    AppLifecycle& lifecycle = AppLifecycle::instance();
    QList<State> told;
    QObject receiver;
    QObject::connect(&lifecycle, &AppLifecycle::stateChanged, &receiver, [&](State s) { told << s; });

    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return lifecycle.state() != State::Paused; }));
    told.clear();

    window.hide();
    ASSERT_TRUE(waitUntil([&] { return lifecycle.state() == State::Paused; }));
    EXPECT_EQ(told, QList<State>{State::Paused});
    EXPECT_EQ(AppLifecycle::observed(), State::Paused);

    window.show();
    ASSERT_TRUE(waitUntil([&] { return lifecycle.state() != State::Paused; }));
    window.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return lifecycle.state() == State::Paused; })) << "minimised";
    window.showNormal();
    ASSERT_TRUE(waitUntil([&] { return lifecycle.state() != State::Paused; }));
    const int changes = told.size();
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(told.size(), changes) << "no change without a cause";

    // The state a test reports stands until the windows change again.
    lifecycle.report(State::Inactive);
    EXPECT_EQ(lifecycle.state(), State::Inactive);
    lifecycle.report(State::Inactive);
    EXPECT_EQ(told.size(), changes + 1) << "the same state again is no change";
    window.close();
}

}  // namespace
