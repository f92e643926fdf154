#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include "widget_extension/common/store_picture.h"

class WidgetStoreSnapshot;

// One entry of the island widget's timeline; a null picture is one not there.
struct DovraIslandEntry {
    enum class State { Waiting, Evening, Brought, Logged, Foggy };

    QDateTime date;
    StorePicture small;
    StorePicture medium;
    StorePicture dovra;  // the mascot in the state's mood
    State state = State::Waiting;
    QString item;
    bool isLoggedIn = false;
};

// The mascot's mood of a state, which picks its picture: "wait", "worried", "happy" or
// "sleepy".
QString islandMood(DovraIslandEntry::State state);
QString islandStateName(DovraIslandEntry::State state);

// The state at an instant, by the zone's calendar: a log on that day (or a stored day
// after it) is brought or logged; a last log two or more days before is foggy; else
// (yesterday, never, unreadable) the hour decides, waiting before 20:00, evening from it.
DovraIslandEntry::State islandStateAt(const WidgetStoreSnapshot& store, const QDateTime& at, const QTimeZone& zone);
// The whole entry; its pictures are looked up in their files now.
DovraIslandEntry islandEntryAt(const WidgetStoreSnapshot& store, const QDateTime& at, const QTimeZone& zone);
