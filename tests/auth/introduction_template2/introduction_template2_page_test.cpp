/*
 * Opens the second introduction by its path and steps through its three slides with the continue
 * button and a dot. Title and subtitle are single items whose text changes with the slide, so they
 * are read under the same names throughout, and a change of slide replays the fade of their block.
 * The test at the end asks the widget state directly for texts and pictures, without an app.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "auth/introduction_template2/introduction_template2_widget_state.h"
#include "kivo/animations/animation_frame.h"
#include "signed_out_app.h"

class IntroductionTemplate2PageTest : public SignedOutAppTest {
protected:
    // Returns as soon as the carousel exists, without settling, so that a test can still catch the
    // title block partway through its first fade.
    void openByPath() {
        startApp();
        router().go(QStringLiteral("/onboardingTemplate2"));
        ASSERT_TRUE(waitForItem(QStringLiteral("template2Carousel")));
    }
    QString title() const { return find(QStringLiteral("template2Title"))->property("text").toString(); }
    QString subtitle() const { return find(QStringLiteral("template2Subtitle"))->property("text").toString(); }
    qreal titleOpacity() const {
        return find(QStringLiteral("template2TitleBlock"))->property("frame").value<AnimationFrame>().opacity;
    }
    qreal position() const { return find(QStringLiteral("template2Carousel"))->property("position").toReal(); }
    bool waitForSlide(int slide) {
        // Being within a millionth of the slide is not enough, since a moving carousel can pass
        // that point; it must also have stopped.
        return waitUntil([&] {
            return qAbs(position() - slide) < 1e-6 &&
                   !find(QStringLiteral("template2Carousel"))->property("inMotion").toBool();
        });
    }
    void tapContinue() { ui->click(find(QStringLiteral("template2Continue"))); }
};

TEST_F(IntroductionTemplate2PageTest, ContinueStepsThroughTheSlidesAndStaysOnTheLast) {
    openByPath();
    EXPECT_EQ(screenViews().last(), QStringLiteral("IntroductionTemplate2"));
    EXPECT_EQ(title(), QStringLiteral("Real-time updates"));
    EXPECT_EQ(subtitle(), QStringLiteral("Track your expenses and savings in real time."));
    EXPECT_LT(titleOpacity(), 1.0);  // the title block fades in once the page is shown
    ui->settle(700);
    EXPECT_EQ(titleOpacity(), 1.0);
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("introduction-template2-en-1.png")));

    tapContinue();
    ASSERT_TRUE(waitForSlide(1));
    // Long enough for the new title to arrive, yet short enough to catch the fade under way; the
    // 700 used elsewhere would let it finish.
    ui->settle(20);
    EXPECT_EQ(title(), QStringLiteral("Smarter savings"));
    EXPECT_LT(titleOpacity(), 1.0);
    tapContinue();
    ASSERT_TRUE(waitForSlide(2));
    ui->settle(700);
    EXPECT_EQ(title(), QStringLiteral("Safe and secure"));
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("introduction-template2-en-3.png")));

    tapContinue();
    // The carousel already stands on slide 2, so the wait below could succeed at once; settling
    // first gives a wrong move time to show.
    ui->settle(400);
    EXPECT_TRUE(waitForSlide(2));
    EXPECT_EQ(title(), QStringLiteral("Safe and secure"));
    // Continue on the last slide does not leave the page either.
    EXPECT_EQ(router().top()->routeName(), QStringLiteral("IntroductionTemplate2"));

    // A dot back to the middle slide shows its texts and replays the fade.
    ui->click(find(QStringLiteral("indicatorDot_1")));
    ASSERT_TRUE(waitForSlide(1));
    ui->settle(20);
    EXPECT_EQ(title(), QStringLiteral("Smarter savings"));
    EXPECT_LT(titleOpacity(), 1.0);
}

TEST(IntroductionTemplate2Texts, OddIndexesShowTheMiddleSlideAndLanguagesDiffer) {
    IntroductionTemplate2WidgetState state;
    // Indexes beyond the three slides are accepted as well. In C++ -1 % 2 is -1, so a test for a
    // remainder of 1 would miss the negative index, which this list covers.
    for (int index : {1, 3, -1, 7})
        EXPECT_EQ(state.slideTitle(index, QStringLiteral("en")), QStringLiteral("Smarter savings")) << index;
    // The even indexes 0 and 2 stand for the first and the last slide.
    EXPECT_EQ(state.slideTitle(0, QStringLiteral("ja")), QStringLiteral("リアルタイム更新"));
    EXPECT_EQ(state.slideSubtitle(2, QStringLiteral("fr")),
              QStringLiteral("Votre argent et vos données sont protégés par une sécurité avancée."));
    // The flag picks the variant of the picture: false gives the "_light" file, true the one
    // without the suffix.
    EXPECT_TRUE(state.slidePicture(0, false).endsWith("/Image_1_light.png"));
    EXPECT_TRUE(state.slidePicture(0, true).endsWith("/Image_1.png"));
}
