/*
 * Checks how an animation's effects are merged into frames, how its controller plays them in real
 * time, and when a periodic timer first fires. Frames are asked for by progress from 0 to 1 of the
 * total duration, so those tests do not wait. The controller can be used once setupAnimations()
 * has run, and its test, like the timer's, waits until a condition holds or a limit in
 * milliseconds passes.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/animations/animation_info.h"
#include "kivo/animations/instant_timer.h"

namespace {

// A fade in with a move up from 140 points below, as entrance animations are made.
AnimationInfo::MakeEffects fadeAndRise(int* calls = nullptr) {
    // The counter is captured as a pointer, so it must outlive the AnimationInfo that calls this
    // function.
    return [calls](QObject* owner) {
        if (calls) ++*calls;
        return QList<AnimationEffect*>{
            new AnimationEffect(AnimationEffect::Kind::Fade, 0, 300, 0.0, 1.0, QEasingCurve::Linear, owner),
            new AnimationEffect(AnimationEffect::Kind::Move, 100, 200, QPointF(0, 140), QPointF(0, 0),
                                QEasingCurve::Linear, owner),
        };
    };
}

}  // namespace

TEST(AnimationInfo, FramesFollowEachEffectsOwnDelayAndDuration) {
    int calls = 0;
    AnimationInfo info(AnimationTrigger::onPageLoad, fadeAndRise(&calls));
    // The total is the latest end among the effects: 0 + 300 for the fade and 100 + 200 for the
    // move, both 300.
    EXPECT_EQ(info.totalDurationMs(), 300);
    const AnimationFrame begin = info.frameAt(0);
    EXPECT_DOUBLE_EQ(begin.opacity, 0);
    EXPECT_DOUBLE_EQ(begin.offsetY, 140);
    const AnimationFrame early = info.frameAt(1.0 / 3);  // 100 ms: the move has not started
    EXPECT_NEAR(early.opacity, 1.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(early.offsetY, 140);
    const AnimationFrame end = info.frameAt(1);
    EXPECT_DOUBLE_EQ(end.opacity, 1);
    EXPECT_DOUBLE_EQ(end.offsetY, 0);
    EXPECT_EQ(calls, 1) << "effects are made once";
    EXPECT_EQ(animationTriggerName(AnimationTrigger::onActionTrigger), QStringLiteral("AnimationTrigger.onActionTrigger"));
}

TEST(AnimationInfo, TiltStartsRotatedAndEndsFlat) {
    AnimationInfo info(AnimationTrigger::onPageLoad, [](QObject* owner) {
        return QList<AnimationEffect*>{new AnimationEffect(AnimationEffect::Kind::Tilt, 0, 500, QPointF(-0.349, 0),
                                                           QPointF(0, 0), QEasingCurve::InOutQuad, owner)};
    });
    // The effect's values are radians: -0.349 × 180 / π is about -19.996, hence the tolerance.
    EXPECT_NEAR(info.frameAt(0).tiltXDegrees(), -20.0, 0.01);
    EXPECT_DOUBLE_EQ(info.frameAt(1).tiltX, 0);
    EXPECT_DOUBLE_EQ(info.frameAt(1).tiltY, 0);
}

TEST(AnimationInfo, ControllerIsAnErrorBeforeCreateAndPlaysForward) {
    AnimationInfo info(AnimationTrigger::onActionTrigger, fadeAndRise(), true);
    EXPECT_THROW(info.controller(), std::logic_error);
    QObject page;
    setupAnimations({&info}, &page);
    KivoAnimationController& controller = info.controller();
    EXPECT_EQ(controller.durationMs(), 300);
    EXPECT_DOUBLE_EQ(controller.value(), 0);
    controller.forward();
    EXPECT_TRUE(waitUntil([&] { return !controller.running(); }, 2000));
    EXPECT_DOUBLE_EQ(controller.value(), 1) << "without loop it stays at the end";
    controller.forward(0, true);
    // The value has to pass 0.5 first: a run also begins below 0.5, so it takes a later drop to
    // show the restart.
    EXPECT_TRUE(waitUntil([&] { return controller.value() > 0.5; }, 2000));
    EXPECT_TRUE(waitUntil([&] { return controller.value() < 0.5; }, 2000)) << "a loop starts over from the beginning";
    controller.stop();
}

TEST(InstantTimer, FirstCallComesAfterOnePeriodNotAtOnce) {
    int calls = 0;
    auto timer = InstantTimer::periodic(200, [&](InstantTimer& t) {
        // Cancelling from inside the callback must work: the second call ends the timer, which
        // then reports itself inactive.
        if (++calls == 2) t.cancel();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0) << "no call at the start";
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(waitUntil([&] { return calls == 2; }, 10000));
    EXPECT_FALSE(timer->isActive());
}
