/*
 * Builds the island widget's single entries and its timeline. A timeline takes one store snapshot
 * and evaluates it at several coming instants, so the state moves on without a new read. The
 * reload is set from the last of those instants.
 */
#include "widget_extension/island/island_provider.h"

#include "widget_extension/common/widget_read.h"
#include "widget_extension/common/zone_calendar.h"

const DovraIslandEntry& DovraIslandProvider::placeholder() {
    static const DovraIslandEntry entry = [] {
        DovraIslandEntry e;
        e.date = QDateTime::currentDateTimeUtc();
        e.state = DovraIslandEntry::State::Waiting;
        e.isLoggedIn = true;
        return e;
    }();
    return entry;
}

DovraIslandEntry DovraIslandProvider::snapshot(const WidgetSource& source, const QDateTime& now,
                                               const QTimeZone& zone, bool preview) {
    // A preview is answered before the store is touched.
    if (preview) return placeholder();
    return islandEntryAt(WidgetStoreSnapshot::read(source.storeFolder), now, zone);
}

QList<QDateTime> DovraIslandProvider::timelineInstants(const QDateTime& now, const QTimeZone& zone) {
    using namespace ZoneCalendar;
    const QDateTime comingMidnight = startOfNextDay(now, zone);
    const QDateTime followingMidnight = startOfNextDay(comingMidnight, zone);
    QList<QDateTime> instants;
    // Asked at 21:00, today's 20:00 is dropped and four instants remain: 21:00, midnight, 20:00
    // tomorrow and the next midnight. Asked at 09:00, all five stay.
    for (const QDateTime& at : {now, atHourOfDay(now, 20, zone), comingMidnight,
                                atHourOfDay(comingMidnight, 20, zone), followingMidnight})
        if (at >= now) instants.append(at);
    return instants;
}

WidgetTimeline<DovraIslandEntry> DovraIslandProvider::timeline(const WidgetSource& source, const QDateTime& now,
                                                              const QTimeZone& zone) {
    const WidgetStoreSnapshot store = WidgetStoreSnapshot::read(source.storeFolder);
    WidgetTimeline<DovraIslandEntry> timeline;
    const QList<QDateTime> instants = timelineInstants(now, zone);
    for (const QDateTime& at : instants) timeline.entries.append(islandEntryAt(store, at, zone));
    // The last instant is the second midnight, up to which the entries cover the state changes.
    timeline.reload = ReloadPolicy::afterDate(instants.last());
    return timeline;
}
