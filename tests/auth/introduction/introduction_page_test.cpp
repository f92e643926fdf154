/*
 * Opens the introduction in a signed-out app and walks its five-page carousel by arrows and dots,
 * reading the state from QML items found by object name. waitForPage marks the moment the carousel
 * rests on a page, while the fade of a text is read from the frame property of its block. The last
 * arrow leads out of the introduction, which is checked on the router's stack. A plain test at the
 * end covers the choice of background picture and needs no app.
 */
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "auth/introduction/intro_background.h"
#include "auth/introduction/introduction_widget_state.h"
#include "kivo/animations/animation_frame.h"
#include "signed_out_app.h"

class IntroductionPageTest : public SignedOutAppTest {
protected:
    // Returns void because gtest's ASSERT macros only compile in functions that return nothing.
    void openIntroduction(QSize size = {390, 844}) {
        startApp(size);
        router().pushNamed(QStringLiteral("Introduction"));
        ASSERT_TRUE(waitForItem(QStringLiteral("introductionCarousel")));
        ui->settle(400);
    }
    QQuickItem* carousel() const { return find(QStringLiteral("introductionCarousel")); }
    qreal position() const { return carousel()->property("position").toReal(); }
    bool waitForPage(int page) {
        // The position is a real number that passes through page values during a move, so the
        // carousel must also report that it is no longer in motion.
        return waitUntil([&] {
            return qAbs(position() - page) < 1e-6 && !carousel()->property("inMotion").toBool();
        });
    }
    void tapArrowOn(int page) { ui->click(find(QStringLiteral("introductionArrow_%1").arg(page))); }
};

TEST_F(IntroductionPageTest, ArrowWalksThroughTheFivePagesAndTheLastLeavesForCreateAccount) {
    openIntroduction();
    EXPECT_EQ(screenViews().last(), QStringLiteral("Introduction"));
    // Text keys, one per page, looked up in the current locale so that the wording is not repeated
    // here.
    const QStringList titles{"lyiu3aeq", "plu75jb0", "cfgnvxv5", "4i95pyku", "7816dnfk"};
    // An empty entry marks a page with no slide item to look for.
    const QStringList slides{"", "", "introChatSlide", "introReceiptSlide", "introAnalysisSlide"};
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(waitForPage(page));
        EXPECT_EQ(find(QStringLiteral("introductionTitle_%1").arg(page))->property("text").toString(),
                  LocalizationsScope::instance().getText(titles[page]));
        if (!slides[page].isEmpty()) {
            EXPECT_NE(find(slides[page]), nullptr);
        }
        // Gives the text time to finish fading in, so the screenshot shows the page in its final
        // state.
        ui->settle(700);
        ui->saveScreenshot(testScreenshotPath(QStringLiteral("introduction-en-%1.png").arg(page + 1)));
        // The arrow of the last page is left for after the loop, so the stack can be checked while
        // the introduction is still open.
        if (page < 4) tapArrowOn(page);
    }
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("_initialize"), QStringLiteral("Introduction")}));

    tapArrowOn(4);
    ui->settle(50);
    // The stack is replaced: going back from the create-account page never returns here.
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("_initialize"), QStringLiteral("CreateAccount")}));
    EXPECT_EQ(router().top()->transitionType(), QStringLiteral("rightToLeft"));
    EXPECT_EQ(router().top()->transitionDuration(), 300);
}

TEST_F(IntroductionPageTest, DotsMoveToTheirPageAndTheTextFadesInAgainOnReturn) {
    openIntroduction();
    // A missing block gives -1, which fails the check for at least 0.2 below instead of
    // dereferencing a null item.
    auto textOpacity = [&](int page) {
        QQuickItem* block = find(QStringLiteral("introductionText_%1").arg(page));
        return block ? block->property("frame").value<AnimationFrame>().opacity : -1.0;
    };
    ui->click(find(QStringLiteral("indicatorDot_3")));
    ASSERT_TRUE(waitForPage(3));
    ui->settle(700);
    EXPECT_EQ(textOpacity(3), 1.0);
    // The active dot is stretched to 3.5 times its width.
    EXPECT_EQ(find(QStringLiteral("indicatorDot_3"))->width(), 70);
    // A dot that is not active keeps the plain width of 20, from which the 70 above follows.
    EXPECT_EQ(find(QStringLiteral("indicatorDot_0"))->width(), 20);

    // A QPointer turns null when its item is destroyed, which is how the check below can tell that
    // the page was taken down.
    QPointer<QQuickItem> firstBuild = find(QStringLiteral("introductionText_3"));
    ui->click(find(QStringLiteral("indicatorDot_0")));
    ASSERT_TRUE(waitForPage(0));
    EXPECT_TRUE(firstBuild.isNull());  // pages out of view are not kept
    ui->click(find(QStringLiteral("indicatorDot_3")));
    // Built again as it comes into view, so its text fades in again from 20 %.
    ASSERT_TRUE(waitForItem(QStringLiteral("introductionText_3")));
    // Read as soon as the block exists, before the carousel comes to rest; waiting for page 3
    // first would give the fade time to pass 0.5.
    EXPECT_LT(textOpacity(3), 0.5);
    EXPECT_GE(textOpacity(3), 0.2);
    ASSERT_TRUE(waitForPage(3));

    // The dot of the page in view moves nowhere.
    ui->click(find(QStringLiteral("indicatorDot_3")));
    // The page is already in view, so waitForPage could succeed at once; settling first gives an
    // unwanted move time to show.
    ui->settle(600);
    EXPECT_TRUE(waitForPage(3));
    EXPECT_EQ(stackNames().last(), QStringLiteral("Introduction"));
}

TEST_F(IntroductionPageTest, TextsFollowTheLanguageAndJapaneseSlidesShowYen) {
    // Set before the page is opened, so its first build already uses Japanese.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("ja")));
    openIntroduction();
    const FFLocalizations ja(FFLocalizations::createLocale(QStringLiteral("ja")));
    EXPECT_EQ(find(QStringLiteral("introductionTitle_0"))->property("text").toString(), ja.getText("lyiu3aeq"));
    ui->settle(700);
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("introduction-ja-1.png")));
    for (int page = 1; page < 5; ++page) {
        tapArrowOn(page - 1);
        ASSERT_TRUE(waitForPage(page));
        ui->settle(700);
        ui->saveScreenshot(testScreenshotPath(QStringLiteral("introduction-ja-%1.png").arg(page + 1)));
    }
    // The carousel rests on the last page here, so the items of that slide exist and can be read.
    EXPECT_EQ(find(QStringLiteral("introMonthSpent"))->property("text").toString(),
              QStringLiteral("今月は¥147,800使いました。いちばん大きいのは家賃ですが、外食がじわじわ増えています："));
}

TEST(IntroBackground, PhonePicturesBelow767DesktopFromThere) {
    // The width 767 itself already counts as desktop. The flag picks the variant: false gives the
    // "-light" picture and true the one without that suffix.
    EXPECT_TRUE(introBackgroundPicture(766.9, true).endsWith("/background-img.png"));
    EXPECT_TRUE(introBackgroundPicture(390, false).endsWith("/background-img-light.png"));
    EXPECT_TRUE(introBackgroundPicture(767, true).endsWith("/background-img-desktop.png"));
    EXPECT_TRUE(introBackgroundPicture(1280, false).endsWith("/background-img-light-desktop.png"));
}
