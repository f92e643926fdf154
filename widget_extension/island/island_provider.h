#pragma once

#include <QDateTime>
#include <QTimeZone>

#include "widget_extension/common/widget_timeline.h"
#include "widget_extension/island/island_entry.h"

struct WidgetSource;

// The island widget's provider. Its timeline changes state on its own: now, 20:00
// today (unless past), the coming midnight, 20:00 tomorrow and the midnight after, then
// a reload. Each request reads the store once; every entry loads its pictures anew.
// Safe from several threads at once: it shares only the placeholder, made once.
struct DovraIslandProvider {
    // Signed in, no pictures, waiting, dated at its first use.
    static const DovraIslandEntry& placeholder();
    static DovraIslandEntry snapshot(const WidgetSource& source, const QDateTime& now, const QTimeZone& zone,
                                     bool preview);
    static WidgetTimeline<DovraIslandEntry> timeline(const WidgetSource& source, const QDateTime& now,
                                                     const QTimeZone& zone);
    // The instants of a timeline asked at `now`, in order.
    static QList<QDateTime> timelineInstants(const QDateTime& now, const QTimeZone& zone);
};
