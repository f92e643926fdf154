#include <gtest/gtest.h>

#include "app_pages/home/home_page/home_animations.h"
#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_pages/home/home_page/keep_alive_broadcast.h"
#include "services/rewards/streak_rules.h"
#include "kivo/animations/animation_info.h"
#include "kivo/util/clock.h"
#include "walkthroughs/coach_mark_anchor.h"

TEST(HomeGreeting, NameTrimmedCutAfterTwelveCharactersOrLeftOut) {
    struct Case {
        QString name, expected;
    } cases[] = {
        {"Demo", "Hi Demo 👋"},
        {"", "Hi 👋"},
        {"   ", "Hi 👋"},
        {"  Alexandra Maria Smith  ", "Hi Alexandra Ma… 👋"},  // 20 characters with spaces around
        {"Twelve Chars", "Hi Twelve Chars 👋"},              // exactly 12: kept whole
        {"👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦",
         "Hi 👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦… 👋"},  // counted as seen
    };
    for (const Case& c : cases) EXPECT_EQ(HomePageWidgetState::greetingFor("Hi", c.name), c.expected) << c.name.toStdString();
}

TEST(StreakExpiry, HoursLeftUntilOneHourPastTheSecondMidnight) {
    auto fixed = std::make_unique<FixedClock>(QDateTime());
    FixedClock* clock = fixed.get();
    Clock::install(std::move(fixed));
    const QDateTime lastLog(QDate(2025, 3, 10), QTime(18, 0));
    struct Case {
        QDateTime now;
        int hours;
    } cases[] = {
        {QDateTime(QDate(2025, 3, 11), QTime(0, 30)), 24},
        {QDateTime(QDate(2025, 3, 11), QTime(23, 59)), 1},
        {QDateTime(QDate(2025, 3, 12), QTime(0, 30)), 0},
        {QDateTime(QDate(2025, 3, 12), QTime(1, 0)), -1},
    };
    for (const Case& c : cases) {
        clock->set(c.now);
        EXPECT_EQ(streakExpiryTime(lastLog), c.hours) << c.now.toString().toStdString();
    }
    clock->set(QDateTime(QDate(2025, 1, 3), QTime(1, 0)));
    EXPECT_LT(streakExpiryTime(std::nullopt), 0) << "no log counts as 1 January 2025";
    Clock::install(nullptr);
}

// One subscription to the source whoever listens; paused, not cancelled, when nobody
// does; cancelled when the wrapper goes.
TEST(KeepAliveBroadcast, OneSourceSubscriptionPausedBetweenListeners) {
    StreamController<int> source({false, false});
    int sourceListens = 0;
    bool cancelled = false;
    source.setOnListen([&] { ++sourceListens; });
    source.setOnCancel([&] { cancelled = true; });
    auto wrapper = _keepAliveBroadcast(source.stream());
    EXPECT_EQ(sourceListens, 0) << "subscribed only when someone listens";

    QList<int> first, second;
    {
        auto a = wrapper->stream().listen([&](const int& v) { first.append(v); });
        auto b = wrapper->stream().listen([&](const int& v) { second.append(v); });
        source.add(1);
    }
    EXPECT_EQ(first, QList<int>{1});
    EXPECT_EQ(second, QList<int>{1});
    EXPECT_TRUE(wrapper->isPaused());
    source.add(2);  // held while nobody listens

    QList<int> again;
    auto c = wrapper->stream().listen([&](const int& v) { again.append(v); });
    EXPECT_EQ(sourceListens, 1) << "resumed, not subscribed again";
    EXPECT_FALSE(wrapper->isPaused());
    EXPECT_EQ(again.last(), 2);
    EXPECT_FALSE(cancelled);
    wrapper.reset();
    EXPECT_TRUE(cancelled) << "a replaced feed ends";
}

TEST(CoachMarkAnchor, CardUnderTheTargetWithinTheMargins) {
    struct Case {
        double width;
        std::optional<double> centre;
        double left, card, right;
    } cases[] = {
        {390, 340, 70, 300, 20},   // pushed back inside the right margin
        {390, 195, 45, 300, 45},   // centred on the target
        {390, 10, 20, 300, 70},    // not past the left margin
        {60, 50, 15, 30, 15},      // narrow: margins of a quarter, wherever the target is
        {60, std::nullopt, 15, 30, 15},
        {390, std::nullopt, 45, 300, 45},  // not laid out: centred
        {0, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CoachMarkPlacement p = placeCoachMark(c.width, 300, 20, c.centre);
        EXPECT_DOUBLE_EQ(p.leftPadding, c.left) << c.width;
        EXPECT_DOUBLE_EQ(p.cardWidth, c.card) << c.width;
        EXPECT_DOUBLE_EQ(p.rightPadding, c.right) << c.width;
    }
}

// Five entrances that play when the page shows and the chart's shimmer that the page
// starts; each with its controller from the start.
TEST(HomeAnimations, EntrancesOnPageLoadAndTheChartShimmerOnAction) {
    QObject page;
    const QVariantMap animations = HomeAnimations::make(&page);
    const QStringList pageLoad{HomeAnimations::kFloatingButton, HomeAnimations::kGreeting, HomeAnimations::kPeriodBlock,
                               HomeAnimations::kNotice, HomeAnimations::kOfflineBanner};
    ASSERT_EQ(animations.size(), 6);
    for (const QString& name : animations.keys()) {
        AnimationInfo* info = animations.value(name).value<AnimationInfo*>();
        ASSERT_TRUE(info) << name.toStdString();
        EXPECT_EQ(info->playsOnPageLoad(), pageLoad.contains(name)) << name.toStdString();
        EXPECT_TRUE(info->controllerOrNull()) << name.toStdString();
    }
    auto info = [&](const QString& name) { return animations.value(name).value<AnimationInfo*>(); };

    // The + button comes down 10 and fades in over 800 ms.
    EXPECT_EQ(info(HomeAnimations::kFloatingButton)->totalDurationMs(), 800);
    EXPECT_DOUBLE_EQ(info(HomeAnimations::kFloatingButton)->frameAt(0).offsetY, -10);
    EXPECT_DOUBLE_EQ(info(HomeAnimations::kFloatingButton)->frameAt(0).opacity, 0);
    // The banners come down 15 over a second, without a fade.
    EXPECT_DOUBLE_EQ(info(HomeAnimations::kOfflineBanner)->frameAt(0).offsetY, -15);
    EXPECT_DOUBLE_EQ(info(HomeAnimations::kOfflineBanner)->frameAt(0).opacity, 1);

    // The greeting: hidden for its first millisecond, then upside down until it flips
    // upright from 300 ms to 900 ms.
    AnimationInfo* greeting = info(HomeAnimations::kGreeting);
    EXPECT_EQ(greeting->totalDurationMs(), 900);
    EXPECT_FALSE(greeting->frameAt(0).visible);
    const AnimationFrame waiting = greeting->frameAt(200.0 / 900);
    EXPECT_TRUE(waiting.visible);
    EXPECT_DOUBLE_EQ(waiting.flip, 2.5);
    EXPECT_DOUBLE_EQ(greeting->frameAt(1).flip, 2.0);

    // The shimmer: white at half opacity, crossing from 300 ms to 1500 ms once started.
    AnimationInfo* shimmer = info(HomeAnimations::kTrendShimmer);
    EXPECT_EQ(shimmer->totalDurationMs(), 1500);
    EXPECT_DOUBLE_EQ(shimmer->frameAt(0.2).shimmer, 0);
    EXPECT_DOUBLE_EQ(shimmer->frameAt(1).shimmer, 1);
    EXPECT_EQ(shimmer->frameAt(0.5).shimmerColor, QColor::fromRgbF(1, 1, 1, 0.5));
    EXPECT_FALSE(shimmer->controller().running()) << "waits for the page to start it";
}
