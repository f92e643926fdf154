/*
 * Checks which animation file and box size belong to a personality id, first as plain lookups and
 * then in the two QML widgets that draw them. The widgets take the id from the shared app state,
 * so a test sets it there before loading one. The drawn size is compared with the lookup's own
 * answer, which ties the QML to the table verified by the first test.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/assistant/dovra_personality/dovra_personality_avatar.h"
#include "app_state_fixture.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

TEST(DovraPersonalityAvatar, EachIdShowsOneAnimationInItsBox) {
    struct Case {
        int id;
        const char* asset;
        QSize size, large;
    };
    const QString mystery = "assets/jsons/_06_Mystery_Robot_Animation_Final_(1).json";
    const QString robot = "assets/jsons/Robot_Lottie.json";
    // Ids 4 to 8 have an animation of their own, while 9 and 100 share one. Other ids fall back to
    // the robot in a smaller box; 3, 10 and 99 sit right beside the known ids, so a range that is
    // off by one shows up.
    const Case cases[] = {
        {4, "assets/jsons/_03_Supportive_Cheerleader_Animation_Final_(1).json", {100, 120}, {160, 200}},
        {5, "assets/jsons/_05_Nagging_Mom_Animation_Final_(1).json", {100, 120}, {160, 200}},
        {6, "assets/jsons/_02_Quirky_Comedian_Animation_Original_Wink_Final_(1).json", {100, 120}, {160, 200}},
        {7, "assets/jsons/_01_Wise_Mentor_Animation_Final_03_(1).json", {100, 120}, {160, 200}},
        {8, "assets/jsons/_04_Goal-Oriented_Partner_Animation_Final_(1).json", {100, 120}, {160, 200}},
        {9, "assets/jsons/_06_Mystery_Robot_Animation_Final_(1).json", {100, 120}, {160, 200}},
        {100, "assets/jsons/_06_Mystery_Robot_Animation_Final_(1).json", {100, 120}, {160, 200}},
        {0, "assets/jsons/Robot_Lottie.json", {85, 100}, {130, 160}},
        {3, "assets/jsons/Robot_Lottie.json", {85, 100}, {130, 160}},
        {10, "assets/jsons/Robot_Lottie.json", {85, 100}, {130, 160}},
        {99, "assets/jsons/Robot_Lottie.json", {85, 100}, {130, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DovraPersonalityAvatar::assetFor(c.id), QString::fromUtf8(c.asset));
        EXPECT_EQ(DovraPersonalityAvatar::sizeFor(c.id, false), c.size);
        // The flag selects the large box: id 4 goes from 100 by 120 to 160 by 200, and id 0 from
        // 85 by 100 to 130 by 160.
        EXPECT_EQ(DovraPersonalityAvatar::sizeFor(c.id, true), c.large);
    }
}

class DovraPersonalityViewTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        AppStateTest::TearDown();
    }
    // Walks the visual tree from the root and counts the items with the animation's object name.
    // It also checks that each one found has loaded, so a wrong path in the lookup fails here
    // although the item exists.
    int animationsShown(QQuickItem* root) {
        int count = 0;
        // A named std::function, captured by reference, lets the lambda call itself for the
        // children.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == u"personalityAnimation") {
                ++count;
                EXPECT_EQ(at->property("status").toInt(), 2) << "the file loads (Ready)";
            }
            // childItems follows visual parents, which can differ from the QObject ownership that
            // findChild searches.
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        walk(root);
        return count;
    }
};

TEST_F(DovraPersonalityViewTest, EveryPersonalityIsDrawnInBothSizes) {
    for (int id : {4, 5, 6, 7, 8, 100, 0}) {
        SCOPED_TRACE(id);
        // The state is shared by the whole process, and it is set before either widget is created
        // so that both start with this id.
        FFAppState::instance().setDovraMoodId(id);
        QmlTestHelper avatar;
        ASSERT_TRUE(avatar.load("qrc:/qt/qml/Dovra/component/assistant/dovra_personality/DovraPersonalityWidget.qml", {}, {140, 140}))
            << avatar.errors().toStdString();
        avatar.settle(1200);  // past the entrance
        // Exactly one rules out an empty avatar as well as two animations drawn over each other.
        EXPECT_EQ(animationsShown(avatar.root()), 1);
        // The width must come from the personality and not from the 140 by 140 passed to load: 100
        // for id 4, 85 for id 0.
        EXPECT_EQ(avatar.root()->width(), DovraPersonalityAvatar::sizeFor(id, false).width());
        avatar.saveScreenshot(testScreenshotPath(QStringLiteral("chat-avatar-%1.png").arg(id)));

        QmlTestHelper huge;
        ASSERT_TRUE(huge.load("qrc:/qt/qml/Dovra/component/assistant/dovra_personality_huge/DovraPersonalityHugeWidget.qml", {}, {200, 220}))
            << huge.errors().toStdString();
        huge.settle(100);
        EXPECT_EQ(animationsShown(huge.root()), 1);
        // Here the height is compared, against a passed height of 220: 200 for id 4, 160 for id 0.
        EXPECT_EQ(huge.root()->height(), DovraPersonalityAvatar::sizeFor(id, true).height());
    }
}
