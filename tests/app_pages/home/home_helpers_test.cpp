#include <gtest/gtest.h>

#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_pages/home/home_page/keep_alive_broadcast.h"
#include "app_pages/home/home_page/streak_expiry.h"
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
