#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

class PreferencesStore;

// The user's island: on which days the user logged (entries and messages to the
// assistant), the state the island page reports back (digs, events seen, the stand,
// the intro), its copy on the backend so that it follows the user to another device,
// and the island widget's keys and pictures in the widget store. Every value belongs to
// the signed-in user: preference keys end in ":" and the user id. Uploads run one after
// another in the order queued, each sending the values stored when it runs; a failed
// one leaves the device copy marked dirty, and the next opening uploads it instead of
// downloading. Side work (a snapshot, the after-log refresh) never fails its caller.
class DovraIslandService {
public:
    // The limit of every request on the island row and the chat messages.
    static constexpr int kServerLimitMs = 6000;
    // The layout of the stored digs and stand; any other stored layout reads as none.
    static constexpr int kLayout = 5;

    // The island page's state: "logs" (one "0"/"1" per day from the start day up to
    // yesterday), "today", "seen", "digs", "stand" and "intro" (still to be shown). Takes
    // a device-wide island from before the per-user keys, pulls the server copy (or
    // uploads the device copy when it is dirty) and makes a new island starting 13 days
    // ago when there is none; writes the widget's latest logged day.
    static QCoro::Task<QJsonObject> history();
    // Stores the number of events the page showed, and uploads it, when it changed.
    static QCoro::Task<void> markSeen(qint64 events);
    // Appends one dig and uploads.
    static QCoro::Task<void> addDig(QJsonValue dig);
    // Stores the stand when it is exactly three integers. Device only.
    static QCoro::Task<void> saveStand(QJsonArray at);
    // Device only.
    static QCoro::Task<void> markIntroSeen();
    // The page's snapshot: its pictures (data URLs of PNGs) and the item it holds, for
    // the island widget, which is asked to reload.
    static QCoro::Task<void> saveSnapshot(QJsonObject message);
    // After an entry was logged: when today is a logged day of an island this device
    // has, the widget learns it. No pull.
    static QCoro::Task<void> syncAfterLog();

    // Finished when every upload queued so far has run.
    static QCoro::Task<void> uploadsSettled();
    // The preference key of a name for the signed-in user.
    static QString _k(const QString& name);
    static QString _ymd(const QDate& day);

private:
    static QJsonArray _digs(const PreferencesStore& prefs);
    static QJsonValue _stand(const PreferencesStore& prefs);
    static void _adoptDeviceIsland(PreferencesStore& prefs);
    static QCoro::Task<void> _pull(PreferencesStore& prefs);
    static QDate _startDay(PreferencesStore& prefs);
    static QCoro::Task<QList<QDateTime>> _logTimes(QDate start);
    static QCoro::Task<QSet<QDate>> _loggedDays(QDate start);
    static void _saveLastLogDay(const QSet<QDate>& days);
    static QCoro::Task<void> _save();
    static QCoro::Task<void> _uploadOnce();
    static void _refreshWidget();
};
