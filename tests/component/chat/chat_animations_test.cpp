/*
 * Loads the chat's animation QML files into a test window and reads playback properties from the
 * root item: size, frame range, rate, loop count and whether it plays. Start-up is polled, because
 * playback may begin some time after loading. The second test flips the shared reduced-motion
 * switch and turns it off again at its end, which also proves that a view already open starts
 * moving without a reload.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/reduce_motion/reduce_motion.h"
#include "qml_test_helper.h"

// The chat's own vector animations, read from their files: their canvas, their round's
// length and that they loop; with reduced motion they stand still.
class ChatAnimationsTest : public DataRootTest {};

TEST_F(ChatAnimationsTest, TheTypingBubbleAndTheRecordingLevelsLoopAtTheirSizes) {
    struct Case {
        const char* file;
        qreal width, height;
        int roundMs;
    };
    const Case cases[] = {
        {"ChatBubbleAnimation", 70, 30, 1200},
        {"VoiceRecordingAnimation", 100, 40, 1000},
    };
    for (const Case& c : cases) {
        QmlTestHelper view;
        ASSERT_TRUE(view.load(QStringLiteral("qrc:/qt/qml/Dovra/component/chat/chat_animations/%1.qml").arg(c.file)))
            << view.errors().toStdString();
        QQuickItem* animation = view.root();
        ASSERT_TRUE(waitUntil([&] { return animation->property("playing").toBool(); }, 3000)) << c.file;
        EXPECT_EQ(animation->width(), c.width) << c.file;
        EXPECT_EQ(animation->height(), c.height) << c.file;
        const int frames = animation->property("endFrame").toInt() - animation->property("startFrame").toInt();
        // A round lasts its frame span divided by the frame rate, in whole milliseconds: 72 frames
        // at 60 a second would give 1200.
        EXPECT_EQ(1000 * frames / animation->property("frameRate").toInt(), c.roundMs) << c.file;
        EXPECT_LT(animation->property("loops").toInt(), 0) << c.file << " repeats for ever";
    }
}

TEST_F(ChatAnimationsTest, WithReducedMotionTheyStandOnTheirFirstFrame) {
    ReduceMotion::instance().setEnabled(true);
    QmlTestHelper view;
    ASSERT_TRUE(view.load("qrc:/qt/qml/Dovra/component/chat/chat_animations/ChatBubbleAnimation.qml"));
    // There is no event to wait for when playback must not begin, so the view gets 300 ms in which
    // a wrong start would show.
    view.settle(300);
    EXPECT_FALSE(view.root()->property("playing").toBool());
    ReduceMotion::instance().setEnabled(false);
    EXPECT_TRUE(waitUntil([&] { return view.root()->property("playing").toBool(); }, 3000));
}
