/*
 * Works out what the island widget shows at a given instant from a store snapshot. The days since
 * the last log and the hour in the given zone pick a state, the state picks a mood, and the mood
 * picks the mascot picture's key. The instant is a parameter, so one snapshot can yield entries
 * for later times as well.
 */
#include "widget_extension/island/island_entry.h"

#include "widget_extension/common/store_picture.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/common/zone_calendar.h"

using State = DovraIslandEntry::State;

QString islandMood(State state) {
    switch (state) {
    case State::Waiting: return QStringLiteral("wait");
    case State::Evening: return QStringLiteral("worried");
    case State::Brought:
    case State::Logged: return QStringLiteral("happy");
    case State::Foggy: return QStringLiteral("sleepy");
    }
    return QStringLiteral("wait");
}

QString islandStateName(State state) {
    switch (state) {
    case State::Waiting: return QStringLiteral("waiting");
    case State::Evening: return QStringLiteral("evening");
    case State::Brought: return QStringLiteral("brought");
    case State::Logged: return QStringLiteral("logged");
    case State::Foggy: return QStringLiteral("foggy");
    }
    return QStringLiteral("waiting");
}

State islandStateAt(const WidgetStoreSnapshot& store, const QDateTime& at, const QTimeZone& zone) {
    const QDate day = ZoneCalendar::dayOf(at, zone);
    const auto lastLog = ZoneCalendar::parseDayText(store.text(WidgetKeys::islandLastLogDay).value_or(QString()));
    if (lastLog) {
        // Counted in calendar days, not 24-hour spans: a log on the 9th is 1 day old from the
        // first minute of the 10th and 2 days old on the 11th, which is foggy.
        const qint64 daysSince = ZoneCalendar::wholeDaysBetween(*lastLog, day);
        if (daysSince <= 0) {
            const bool snapshotToday = store.text(WidgetKeys::islandSnapshotDay) == ZoneCalendar::dayText(day);
            const bool holding = store.boolean(WidgetKeys::islandHolding).value_or(false);
            // Logged needs a snapshot day equal to this day and no holding flag; a missing
            // snapshot day equals no day, so it gives Brought.
            return snapshotToday && !holding ? State::Logged : State::Brought;
        }
        if (daysSince >= 2) return State::Foggy;
    }
    return ZoneCalendar::hourOf(at, zone) < 20 ? State::Waiting : State::Evening;
}

DovraIslandEntry islandEntryAt(const WidgetStoreSnapshot& store, const QDateTime& at, const QTimeZone& zone) {
    DovraIslandEntry entry;
    entry.date = at;
    entry.state = islandStateAt(store, at, zone);
    // An unopened store leaves the entry signed out and without pictures, but with its date and
    // state.
    if (!store.opened()) return entry;
    entry.small = StorePicture::load(store, WidgetKeys::islandSmallPath.text());
    entry.medium = StorePicture::load(store, WidgetKeys::islandMediumPath.text());
    // Needs the state set above; Brought and Logged share the happy picture.
    entry.dovra = StorePicture::load(store, QStringLiteral("island_dovra_%1_path").arg(islandMood(entry.state)));
    entry.item = store.text(WidgetKeys::islandItem).value_or(QString());
    entry.isLoggedIn = isWidgetLoggedIn(store);
    return entry;
}
