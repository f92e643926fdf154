/*
 * Checks the island widget's data from the stored days up to the finished timeline.
 * islandStateAt() picks a state from the last log, the snapshot and the local hour. The timeline
 * applies that rule at several instants, and islandEntryAt() adds the pictures and the item. The
 * tests follow that order, each with a store of its own, and pass the time and zone in, so that no
 * result depends on the machine's clock. Zones that skip or double midnight get a table to
 * themselves.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/island/island_provider.h"

namespace {

using State = DovraIslandEntry::State;

struct StateCase {
    const char* lastLog;   // nullptr: never logged
    const char* snapshot;  // nullptr: none
    // Left empty, the key is not written at all, which is a different case from a stored false.
    std::optional<bool> holding;
    const char* at;
    State state;
};

// The entry rule in Berlin: the logged day, the snapshot day, holding, and the hour.
TEST(IslandEntryRule, StateFollowsTheLastLogAndTheHour) {
    // A log from yesterday means Waiting until 19:59:59 and Evening from 20:00:00 on; two or more
    // days back is Foggy at any hour. With no log, or a text that is no date, the state goes by
    // the hour alone and is never Foggy. A log dated today or later gives Brought, and it becomes
    // Logged only if the snapshot is from today too and holding is not true.
    const StateCase cases[] = {
        {"2024-05-01", nullptr, {}, "2024-05-02T19:59:59+02:00", State::Waiting},
        {"2024-05-01", nullptr, {}, "2024-05-02T20:00:00+02:00", State::Evening},
        {"2024-04-30", nullptr, {}, "2024-05-02T10:00:00+02:00", State::Foggy},
        {"2024-04-01", nullptr, {}, "2024-05-02T23:00:00+02:00", State::Foggy},
        {nullptr, nullptr, {}, "2024-05-02T21:00:00+02:00", State::Evening},
        {nullptr, nullptr, {}, "2024-05-02T09:00:00+02:00", State::Waiting},
        {"2024/05/01", nullptr, {}, "2024-05-03T09:00:00+02:00", State::Waiting},
        {"", nullptr, {}, "2024-05-03T21:00:00+02:00", State::Evening},
        {"2024-05-09", nullptr, {}, "2024-05-02T10:00:00+02:00", State::Brought},
        {"2024-05-02", "2024-05-02", {}, "2024-05-02T10:00:00+02:00", State::Logged},
        {"2024-05-02", "2024-05-02", false, "2024-05-02T10:00:00+02:00", State::Logged},
        {"2024-05-02", "2024-05-02", true, "2024-05-02T10:00:00+02:00", State::Brought},
        {"2024-05-02", "2024-05-01", false, "2024-05-02T10:00:00+02:00", State::Brought},
        {"2024-05-02", nullptr, false, "2024-05-02T10:00:00+02:00", State::Brought},
        // The day is Berlin's: 23:30 UTC on the 1st is already the 2nd there.
        {"2024-05-02", nullptr, {}, "2024-05-01T23:30:00Z", State::Brought},
    };
    for (const auto& c : cases) {
        // A new store for each case, so that keys left out here are truly absent and not left over
        // from the case before.
        WidgetStoreFolder store;
        WidgetStore::Batch batch;
        batch.set(WidgetKeys::authStatus, QStringLiteral("logged_in"));
        // A null pointer skips the key, while an empty string is written as an empty value; the
        // table expects both to count as never logged.
        if (c.lastLog) batch.set(WidgetKeys::islandLastLogDay, QString::fromLatin1(c.lastLog));
        if (c.snapshot) batch.set(WidgetKeys::islandSnapshotDay, QString::fromLatin1(c.snapshot));
        if (c.holding) batch.set(WidgetKeys::islandHolding, *c.holding);
        store.write(batch);
        EXPECT_EQ(islandStateAt(store.read().store, at(c.at), berlin()), c.state)
            << (c.lastLog ? c.lastLog : "never") << " at " << c.at;
    }
}

struct TimelineCase {
    const QTimeZone* zone;
    const char* lastLog;
    const char* now;
    std::vector<std::pair<const char*, State>> entries;
    const char* reloadAfter;
};

// The timeline's instants and states, in Berlin and over Havana's skipped midnight.
TEST(IslandTimeline, PlansEveningAndTheNextTwoMidnights) {
    // A timeline holds now, today's 20:00 unless it has passed, the coming midnight, the next
    // 20:00 and the midnight after that. Starting at 21:00 therefore gives four entries instead of
    // five. Starting at exactly 20:00 still gives five, with the first two at the same instant.
    // The reload date equals the last entry's date, so the widget asks for new data when its plan
    // runs out.
    const TimelineCase cases[] = {
        {&berlin(), "2024-05-01", "2024-05-02T10:00:00+02:00",
         {{"2024-05-02T10:00:00+02:00", State::Waiting},
          {"2024-05-02T20:00:00+02:00", State::Evening},
          {"2024-05-03T00:00:00+02:00", State::Foggy},
          {"2024-05-03T20:00:00+02:00", State::Foggy},
          {"2024-05-04T00:00:00+02:00", State::Foggy}},
         "2024-05-04T00:00:00+02:00"},
        {&berlin(), "2024-05-02", "2024-05-02T10:00:00+02:00",
         {{"2024-05-02T10:00:00+02:00", State::Brought},
          {"2024-05-02T20:00:00+02:00", State::Brought},
          {"2024-05-03T00:00:00+02:00", State::Waiting},
          {"2024-05-03T20:00:00+02:00", State::Evening},
          {"2024-05-04T00:00:00+02:00", State::Foggy}},
         "2024-05-04T00:00:00+02:00"},
        {&berlin(), "2024-05-01", "2024-05-02T21:00:00+02:00",
         {{"2024-05-02T21:00:00+02:00", State::Evening},
          {"2024-05-03T00:00:00+02:00", State::Foggy},
          {"2024-05-03T20:00:00+02:00", State::Foggy},
          {"2024-05-04T00:00:00+02:00", State::Foggy}},
         "2024-05-04T00:00:00+02:00"},
        {&berlin(), nullptr, "2024-05-02T20:00:00+02:00",
         {{"2024-05-02T20:00:00+02:00", State::Evening},
          {"2024-05-02T20:00:00+02:00", State::Evening},
          {"2024-05-03T00:00:00+02:00", State::Waiting},
          {"2024-05-03T20:00:00+02:00", State::Evening},
          {"2024-05-04T00:00:00+02:00", State::Waiting}},
         "2024-05-04T00:00:00+02:00"},
        // Midnight of the 10th does not exist: that day starts at 01:00, the next one
        // at its own midnight.
        {&havana(), "2024-03-09", "2024-03-09T10:00:00-05:00",
         {{"2024-03-09T10:00:00-05:00", State::Brought},
          {"2024-03-09T20:00:00-05:00", State::Brought},
          {"2024-03-10T01:00:00-04:00", State::Waiting},
          {"2024-03-10T20:00:00-04:00", State::Evening},
          {"2024-03-11T00:00:00-04:00", State::Foggy}},
         "2024-03-11T00:00:00-04:00"},
    };
    for (const auto& c : cases) {
        WidgetStoreFolder store;
        store.signIn();
        if (c.lastLog) store.write(WidgetKeys::islandLastLogDay, QString::fromLatin1(c.lastLog));
        const auto timeline = DovraIslandProvider::timeline(store.source(), at(c.now), *c.zone);
        // Fatal on purpose of the loop below, which indexes both lists by the same number.
        ASSERT_EQ(timeline.entries.size(), qsizetype(c.entries.size())) << c.now;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(timeline.entries[i].date, at(c.entries[i].first)) << c.now << " entry " << i;
            EXPECT_EQ(timeline.entries[i].state, c.entries[i].second) << c.now << " entry " << i;
        }
        EXPECT_EQ(timeline.reload.kind, ReloadPolicy::Kind::After);
        EXPECT_EQ(timeline.reload.after, at(c.reloadAfter)) << c.now;
    }
}

// The next two day starts, in zones whose clocks skip or double midnight (this
// machine's zone data) and one that skips the hour before it.
TEST(IslandTimeline, EachMidnightIsTheStartOfTheNextLocalDay) {
    struct Case {
        const char* zone;
        const char* now;
        const char* coming;
        const char* following;
    };
    // In Havana on 3 November 00:30 comes twice, and the offset -05:00 picks the second pass. The
    // day has already begun by then, so the coming midnight is the 4th's. Beirut's 23:30+02:00 on
    // 26 October is likewise the second 23:30, half an hour before the only midnight that follows.
    const Case cases[] = {
        {"Europe/Berlin", "2024-03-30T10:00:00+01:00", "2024-03-31T00:00:00+01:00", "2024-04-01T00:00:00+02:00"},
        {"America/Havana", "2024-03-09T10:00:00-05:00", "2024-03-10T01:00:00-04:00", "2024-03-11T00:00:00-04:00"},
        {"America/Havana", "2024-03-09T00:30:00-05:00", "2024-03-10T01:00:00-04:00", "2024-03-11T00:00:00-04:00"},
        // Midnight twice: the first one starts the day.
        {"America/Havana", "2024-11-02T10:00:00-04:00", "2024-11-03T00:00:00-04:00", "2024-11-04T00:00:00-05:00"},
        {"America/Havana", "2024-11-03T00:30:00-05:00", "2024-11-04T00:00:00-05:00", "2024-11-05T00:00:00-05:00"},
        {"Asia/Beirut", "2024-03-30T10:00:00+02:00", "2024-03-31T01:00:00+03:00", "2024-04-01T00:00:00+03:00"},
        {"Asia/Beirut", "2024-10-26T23:30:00+02:00", "2024-10-27T00:00:00+02:00", "2024-10-28T00:00:00+02:00"},
        {"America/Santiago", "2024-09-07T10:00:00-04:00", "2024-09-08T01:00:00-03:00", "2024-09-09T00:00:00-03:00"},
        {"America/Asuncion", "2024-10-05T10:00:00-04:00", "2024-10-06T01:00:00-03:00", "2024-10-07T00:00:00-03:00"},
        // 23:00 of the 29th jumps to midnight: the same wall time a day later lies on the
        // 30th, yet the coming midnight is the 29th's.
        {"America/Scoresbysund", "2025-03-28T23:30:00-02:00", "2025-03-29T00:00:00-02:00", "2025-03-30T00:00:00-01:00"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        // An id that the machine's zone data lacks gives an invalid zone; stopping here names it,
        // instead of reporting wrong instants.
        ASSERT_TRUE(zone.isValid()) << c.zone;
        const QList<QDateTime> instants = DovraIslandProvider::timelineInstants(at(c.now), zone);
        // The coming midnight has no fixed position, as today's 20:00 is in the list only when it
        // has not passed. The following midnight is always the last one here.
        EXPECT_TRUE(instants.contains(at(c.coming))) << c.zone << " " << c.now;
        EXPECT_EQ(instants.last(), at(c.following)) << c.zone << " " << c.now;
    }
}

// ASSERT needs a void function and ends only this helper; the calling test records the failure and
// runs on.
void writePng(const QString& path) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Only a regular file inside the picture folder is opened; the mascot is the mood's.
TEST(IslandEntry, PicturesComeOnlyFromThePictureFolder) {
    WidgetStoreFolder store;
    store.signIn();
    const QString pictures = store.folder() + QStringLiteral("/home_widget");
    ASSERT_TRUE(QDir().mkpath(pictures));
    writePng(pictures + QStringLiteral("/island_small.png"));
    writePng(pictures + QStringLiteral("/island_dovra_worried.png"));
    // A real PNG, so when it is refused the reason is its place and not its content.
    writePng(store.folder() + QStringLiteral("/outside.png"));
    QFile notPng(pictures + QStringLiteral("/island_dovra_happy.png"));
    ASSERT_TRUE(notPng.open(QIODevice::WriteOnly));
    notPng.write("not a picture");
    notPng.close();
    // The link itself lies in the picture folder but its target does not, so looking at the path
    // text alone would let it through.
    ASSERT_TRUE(QFile::link(store.folder() + QStringLiteral("/outside.png"), pictures + QStringLiteral("/link.png")));
    // The worried path goes out through .. and comes back into home_widget. It has to be accepted,
    // since what counts is where the path ends up.
    store.write(WidgetStore::Batch()
                    .set(WidgetKeys::islandSmallPath, pictures + QStringLiteral("/island_small.png"))
                    .set(WidgetKeys::islandMediumPath, pictures + QStringLiteral("/link.png"))
                    .set(WidgetKeys::islandDovraWaitPath, store.folder() + QStringLiteral("/outside.png"))
                    .set(WidgetKeys::islandDovraWorriedPath, pictures + QStringLiteral("/../home_widget/island_dovra_worried.png"))
                    .set(WidgetKeys::islandDovraHappyPath, pictures + QStringLiteral("/island_dovra_happy.png"))
                    .set(WidgetKeys::islandDovraSleepyPath, pictures + QStringLiteral("/missing.png"))
                    .set(WidgetKeys::islandItem, QStringLiteral("shell")));

    // One read serves both the morning and the evening entry. Later writes do not show in it, so
    // the last part of the test reads the store again.
    const WidgetStoreSnapshot read = WidgetStoreSnapshot::read(store.folder());
    // Nothing was ever logged, so 10:00 is Waiting and asks for the wait mascot, while 21:00 below
    // is Evening and asks for the worried one.
    const DovraIslandEntry morning = islandEntryAt(read, at("2024-05-02T10:00:00+02:00"), berlin());
    EXPECT_FALSE(morning.small.isNull());
    EXPECT_EQ(morning.small.decode().size(), QSize(4, 4));
    EXPECT_TRUE(morning.medium.isNull()) << "a link out of the folder";
    EXPECT_TRUE(morning.dovra.isNull()) << "the wait mascot lies outside the folder";
    EXPECT_EQ(morning.item, QStringLiteral("shell"));
    EXPECT_TRUE(morning.isLoggedIn);
    const DovraIslandEntry evening = islandEntryAt(read, at("2024-05-02T21:00:00+02:00"), berlin());
    EXPECT_FALSE(evening.dovra.isNull()) << "the worried mascot";
    store.write(WidgetKeys::islandLastLogDay, QStringLiteral("2024-05-02"));
    const DovraIslandEntry happy =
        islandEntryAt(WidgetStoreSnapshot::read(store.folder()), at("2024-05-02T10:00:00+02:00"), berlin());
    EXPECT_EQ(happy.state, State::Brought);
    // The happy mascot's path is inside the folder and the file exists, so only its content can
    // rule it out.
    EXPECT_TRUE(happy.dovra.isNull()) << "a file that is no PNG";
}

TEST(IslandEntry, UnreadableStoreIsSignedOutByTheHour) {
    const WidgetSource nowhere{QStringLiteral("/nonexistent/widget/group"), QLocale::c()};
    // The state still follows the hour: with no log to be read, 21:00 gives Evening, as for a
    // store that has none.
    const DovraIslandEntry entry = DovraIslandProvider::snapshot(nowhere, at("2024-05-02T21:00:00+02:00"), berlin(), false);
    EXPECT_FALSE(entry.isLoggedIn);
    EXPECT_EQ(entry.state, State::Evening);
    EXPECT_TRUE(entry.small.isNull());
    // With the last argument true the result is a sample entry: signed in and Waiting, even though
    // it is 21:00 and the store cannot be read.
    const DovraIslandEntry& preview = DovraIslandProvider::snapshot(nowhere, at("2024-05-02T21:00:00+02:00"), berlin(), true);
    EXPECT_TRUE(preview.isLoggedIn);
    EXPECT_EQ(preview.state, State::Waiting);
}

}  // namespace
