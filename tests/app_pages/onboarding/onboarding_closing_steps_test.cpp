/*
 * Drives the last onboarding pages through the router with real taps, keys and mouse events, then
 * checks the route, the stack size, the recorded analytics and the state object that a page
 * exposes as pageState. The plant and testimonial tests wait in real time, while the commitment
 * test installs a FixedClock and moves it by hand, so its fill levels and delays are exact. Clock,
 * theme and language are shared by the whole process, so the fixture puts them back after each
 * test.
 */
#include <QTest>

#include "analytics_watch.h"
#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_widget_state.h"
#include "component/assistant/dovra_personality/dovra_personality_avatar.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "onboarding_fixture.h"

// The closing steps on the router's page stack against dovra-backend: the widget
// introduction, the second motivational page, the testimonials and the commitment
// (on a test clock), with their screenshots.
namespace {

class OnboardingClosingStepsTest : public OnboardingTest {
protected:
    // Runs even when an ASSERT ends a test early, so a test stopped while in Hindi, in the dark
    // theme or on the fixed clock does not pass that on to the next one. The base TearDown comes
    // last.
    void TearDown() override {
        Clock::install(nullptr);
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage("en");
        OnboardingTest::TearDown();
    }
    // Keeps the order of recording and joins each name to its placement, as in
    // "widget_promo_shown:onboarding", so one string comparison covers both. Other events and
    // channels are left out.
    QStringList promoEvents() const {
        QStringList names;
        for (const AnalyticsRecord& r : analytics.records)
            if (r.channel == AnalyticsChannel::Events && r.name.startsWith(u"widget_promo_"))
                names << r.name + u':' + r.parameters.value("placement").toString();
        return names;
    }
    // GoogleTest builds a new fixture object for each test, so each has its own watch. Within a
    // test the records add up over several visits to a page.
    AnalyticsWatch analytics;
    // Ownership passes to Clock and the caller gets a borrowed pointer, to be used only while this
    // clock stays installed. TearDown ends that.
    FixedClock* testClock() {
        auto owned = std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 1), QTime(9, 0), Qt::UTC));
        FixedClock* clock = owned.get();
        Clock::install(std::move(owned));
        return clock;
    }
    // Looks the page up anew on each call, so it can be used only while the commitment page is on
    // screen.
    OnboardingCommitmentWidgetState* commitment() {
        return item("onboardingCommitmentPage")->property("pageState").value<OnboardingCommitmentWidgetState*>();
    }
    // Takes a point in the circle's own coordinates and gives the window pixel that QTest's mouse
    // functions expect, wherever the layout has put the circle.
    QPoint circlePoint(QPointF inCircle) {
        QQuickItem* circle = item("commitmentCircle");
        return circle->mapToScene(inCircle).toPoint();
    }
    // A long press on the circle, held until it is recognised.
    void pressCircle(QPointF at = {100, 100}) {
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, circlePoint(at));
        // The wait passes in real time while the test clock stands still, so the time needed to
        // recognise the press adds nothing to the fill. The result is not asserted here; callers
        // check isPressed where it matters.
        waitUntil([&] { return commitment()->isPressed(); }, 3000);
    }
    void releaseCircle(QPointF at = {100, 100}) {
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, circlePoint(at));
        ui->settle(30);
    }
    // Moves time in one jump and ticks by hand, so the page works out its state for exactly that
    // moment. The short settle then lets the items and the router follow.
    void after(FixedClock* clock, qint64 ms) {
        clock->advanceMs(ms);
        commitment()->tick();
        ui->settle(30);
    }
    void updateProfile(const QJsonObject& values) {
        // Integer division accepts any 2xx status: 204 / 100 is 2. A failing ASSERT leaves only
        // this helper, and the calling test runs on, marked as failed.
        ASSERT_EQ(http->patch("/rest/v1/profile?id=eq." + userId, values, signedInUser().token).status / 100, 2);
    }
    QString pledge() { return item("commitmentPledge")->property("text").toString(); }
    // The stem's and leaves' green in the window's picture of the plant: none while only
    // the pot is drawn.
    int plantGreenPixels() {
        QQuickItem* plant = item("growingPlant");
        const QImage picture = ui->grab();
        // Cut to the picture's bounds, so that pixelColor is never asked for a point outside the
        // image.
        const QRect area = plant->mapRectToScene(QRectF(0, 0, plant->width(), plant->height())).toAlignedRect() &
                           picture.rect();
        int green = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Green must lead both other channels by more than 40: (60, 160, 60) counts, while
                // a grey such as (120, 120, 120) does not.
                if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++green;
            }
        return green;
    }
};

TEST_F(OnboardingClosingStepsTest, TheWidgetIntroductionMovesOnOnlyAfterItsStepsClose) {
    router->goNamed("OnboardingWidgetIntro");
    ASSERT_TRUE(reaches("OnboardingWidgetIntro"));
    EXPECT_EQ(promoEvents(), QStringList{"widget_promo_shown:onboarding"}) << "once, before any tap";
    item("widgetPreview");
    shot("onboarding_widget_intro");
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnboardingWidgetIntro") << "not left backwards";

    tap("widgetIntroAdd");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("addWidgetGotIt") != nullptr; }, 5000));
    ui->settle(400);
    EXPECT_EQ(topRoute(), "OnboardingWidgetIntro") << "still here while the steps are open";
    EXPECT_EQ(promoEvents().last(), "widget_promo_add:onboarding");
    LocalizationsScope::instance().setAppLanguage("hi");
    shot("onboarding_widget_intro_steps");
    LocalizationsScope::instance().setAppLanguage("en");
    tap("addWidgetGotIt");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    // goNamed leaves two entries on the stack and pushNamed adds a third, so 2 means replaced and
    // 3 means pushed. The other tests read the stack size in the same way.
    EXPECT_EQ(router->stack().size(), 2) << "the motivational page replaces the stack";

    router->goNamed("OnboardingWidgetIntro");
    ASSERT_TRUE(reaches("OnboardingWidgetIntro"));
    tap("widgetIntroLater");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    EXPECT_EQ(promoEvents().last(), "widget_promo_skip:onboarding");
    // The watch has run since the start of the test, so the two visits give one event each.
    EXPECT_EQ(promoEvents().count("widget_promo_shown:onboarding"), 2) << "once per visit";
}

TEST_F(OnboardingClosingStepsTest, ThePlantStandsStillFor1500MsThenTheTestimonialsReplaceTheStack) {
    router->goNamed("OnBoardingMotivational2");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    QObject* step = item("onBoardingMotivational2Page")->property("pageState").value<QObject*>();
    EXPECT_FALSE(step->property("plantGrowing").toBool());
    // Checked straight after arrival, as the fade runs in real time and would be over later.
    EXPECT_LT(item("onboardingContinue")->opacity(), 1) << "the button fades in";
    QQuickItem* plant = item("growingPlant");
    ui->settle(1000);
    EXPECT_FALSE(step->property("plantGrowing").toBool()) << "still for 1.5 s";
    EXPECT_EQ(plant->property("frame").toInt(), 0);
    EXPECT_EQ(plantGreenPixels(), 0) << "only the pot";
    ASSERT_TRUE(waitUntil([&] { return step->property("plantGrowing").toBool(); }, 3000));
    ui->settle(2200);  // grown, and the button in
    // endFrame is exclusive, so the last frame drawn is endFrame - 1. Resting there shows that the
    // animation neither loops nor jumps back to frame 0.
    EXPECT_EQ(plant->property("frame").toInt(), plant->property("endFrame").toInt() - 1) << "played once to its last frame";
    EXPECT_GT(plantGreenPixels(), 1000) << "the grown plant is drawn";
    EXPECT_DOUBLE_EQ(item("onboardingContinue")->opacity(), 1);
    shot("on_boarding_motivational2");
    KivoTheme::instance().setMode(KivoTheme::Dark);
    shot("on_boarding_motivational2_dark");
    KivoTheme::instance().setMode(KivoTheme::Light);

    // Pushed over the reminder step it still cannot be left backwards.
    router->pushNamed("OnBoardingMotivational2");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    key(Qt::Key_Escape);
    EXPECT_EQ(router->stack().size(), 3);
    // Left before its wait is over, the page goes quietly.
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingTestimonial"));
    EXPECT_EQ(router->stack().size(), 2) << "the testimonials replace the stack";
    // 1600 ms outlasts the page's 1500 ms wait, so whatever the departed page might still have
    // pending comes due while the test is running.
    ui->settle(1600);
}

TEST_F(OnboardingClosingStepsTest, TheTestimonialsHandOnTheProfileNameOnceRead) {
    updateProfile({{"name", "Mai"}});
    router->goNamed("OnBoardingTestimonial");
    ASSERT_TRUE(reaches("OnBoardingTestimonial"));
    QObject* step = item("onBoardingTestimonialPage")->property("pageState").value<QObject*>();
    // Without this wait Continue could be tapped before the profile is read, and the name would
    // not be passed on, as the next test shows.
    ASSERT_TRUE(waitUntil([&] { return step->property("nameKnown").toBool(); }));
    item("review_92g9pkeb");
    shot("on_boarding_testimonial");
    LocalizationsScope::instance().setAppLanguage("hi");
    shot("on_boarding_testimonial");
    // Back to English before moving on, because the pledge is compared word for word below.
    LocalizationsScope::instance().setAppLanguage("en");

    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCommitment"));
    EXPECT_EQ(router->stack().size(), 3) << "pushed";
    EXPECT_EQ(topParameters().value("userName").toString(), "Mai");
    EXPECT_EQ(pledge(), "I, Mai, am committed to use Dovra");
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnboardingCommitment") << "not left backwards";
}

TEST_F(OnboardingClosingStepsTest, LeavingTheTestimonialsBeforeTheirReadPassesNoName) {
    updateProfile({{"name", "Mai"}});
    // Set before the page opens, so that its profile read is the one request held back for 3 s.
    // The tap on Continue then comes well before the answer.
    injectFault({{"path", "/rest/v1/profile"}, {"method", "GET"}, {"delay_ms", 3000}, {"times", 1}});
    router->goNamed("OnBoardingTestimonial");
    ASSERT_TRUE(reaches("OnBoardingTestimonial"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCommitment"));
    // The parameter is absent rather than empty, and the pledge falls back to "User".
    EXPECT_FALSE(topParameters().contains("userName"));
    EXPECT_EQ(pledge(), "I, User, am committed to use Dovra");
    ui->settle(3200);  // the late read changes nothing
    EXPECT_EQ(pledge(), "I, User, am committed to use Dovra");
}

// Mouse and Space on a test clock: a release after 1.5 s drains over 500 ms, a press
// mid-rewind resumes, a corner press is no press, and a full hold completes once and
// opens the home page 1.2 s later with nothing below it.
TEST_F(OnboardingClosingStepsTest, HoldingTheCircleCommitsAndTheHomePageReplacesTheStack) {
    updateProfile({{"initial_setup", true}});  // as the first wallet's step left it
    FFAppState::instance().setDovraMoodId(7);  // the personality chosen earlier
    FixedClock* clock = testClock();
    router->goNamed("OnBoardingTestimonial");
    ASSERT_TRUE(reaches("OnBoardingTestimonial"));
    router->pushNamed("OnboardingCommitment", {{"userName", "Mai"}});
    ASSERT_TRUE(reaches("OnboardingCommitment"));
    OnboardingCommitmentWidgetState* step = commitment();
    EXPECT_EQ(item("commitmentRobot")->property("source").toUrl(), QUrl(DovraPersonalityAvatar::sourceFor(7)))
        << "the chosen assistant, not the plain robot";
    shot("onboarding_commitment");

    // Pressed directly, because pressCircle would wait for a recognition that must not come. The
    // 1200 ms settle gives a long press ample time to be noticed.
    QTest::mousePress(ui->window(), Qt::LeftButton, {}, circlePoint({6, 6}));  // the square's corner
    ui->settle(1200);
    EXPECT_FALSE(step->isPressed()) << "the corners outside the circle take no press";
    QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, circlePoint({6, 6}));

    pressCircle();
    ASSERT_TRUE(step->isPressed());
    after(clock, 1500);
    // A full hold takes 2000 ms, so 1500 ms gives 1500 / 2000 = 0.75. fillValue follows time in a
    // straight line.
    EXPECT_NEAR(step->fillValue(), 0.75, 1e-9);
    LocalizationsScope::instance().setAppLanguage("hi");
    shot("onboarding_commitment_mid_fill");
    LocalizationsScope::instance().setAppLanguage("en");
    releaseCircle();
    after(clock, 200);
    // 200 ms into the 500 ms rewind some water is left. The clock stands still during the next
    // press, so the level can be compared almost exactly.
    const double reached = step->fillValue();
    EXPECT_GT(reached, 0);
    pressCircle();  // mid-rewind: on from the level reached
    EXPECT_NEAR(step->fillValue(), reached, 1e-9);
    after(clock, 100);
    releaseCircle();
    after(clock, 500);
    EXPECT_DOUBLE_EQ(step->fillLevel(), 0) << "drained to empty";
    EXPECT_FALSE(step->isCommitted());

    // Space held on the focused circle.
    item("commitmentCircle")->forceActiveFocus();
    QTest::keyPress(ui->window(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return step->isPressed(); }, 3000));
    after(clock, 2000);
    EXPECT_TRUE(step->isCommitted());
    QTest::keyRelease(ui->window(), Qt::Key_Space);
    // Counted at the moment of completion and again after the page has gone, so neither the
    // release, the later press nor the way home may record it twice.
    EXPECT_EQ(analytics.count("onboarding_completed"), 1);
    after(clock, 400);
    KivoTheme::instance().setMode(KivoTheme::Dark);
    shot("onboarding_commitment_celebrating_dark");
    KivoTheme::instance().setMode(KivoTheme::Light);
    pressCircle();
    ui->settle(900);
    releaseCircle();
    EXPECT_DOUBLE_EQ(step->fillLevel(), 1) << "later presses do nothing";
    EXPECT_EQ(topRoute(), "OnboardingCommitment");

    // 400 ms have passed since completion, and the press in between cost no clock time. 400 + 799
    // = 1199 keeps the page, and one more millisecond reaches the 1200 at which it leaves.
    after(clock, 799);
    EXPECT_EQ(topRoute(), "OnboardingCommitment");
    after(clock, 1);
    ASSERT_TRUE(reaches("HomePage"));
    // Ignoring case covers both spellings in the route names, "OnBoarding" and "Onboarding".
    for (const auto& page : router->stack())
        EXPECT_FALSE(page->routeName().startsWith("On", Qt::CaseInsensitive)) << page->routeName().toStdString();
    EXPECT_EQ(analytics.count("onboarding_completed"), 1);
}

}  // namespace
