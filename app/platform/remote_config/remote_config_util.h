#pragma once

#include <QHash>
#include <QString>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

// The app's remote switches and texts: their keys and built-in defaults, the set-up
// at start, a bounded wait for the first fetch, and typed readers.

// Every key the app reads, with the default it has before and without a fetch.
const QHash<QString, QString>& remoteConfigDefaults();

// Installs the defaults at once and starts the first fetch without awaiting it.
// Never throws; a failure is logged and the app runs on the defaults.
QCoro::Task<void> initializeFirebaseRemoteConfig();

// Ends when the first fetch has ended (well or not) or the time-out has passed,
// whichever comes first; at once when the first fetch was never started.
QCoro::Task<void> remoteConfigReady(std::chrono::milliseconds timeout = std::chrono::seconds(3));

QString getRemoteConfigString(const QString& key);
bool getRemoteConfigBool(const QString& key);
qint64 getRemoteConfigInt(const QString& key);

bool isPowerSyncEnabled();
QString powerSyncTablesCsv();

// A value that is a JSON object of texts by language ("en", "zh_Hans", ...): the text
// in the given language, falling back to English, else empty; empty also when the value
// is not such an object.
QString remoteConfigTextByLanguage(const QString& key, const QString& languageCode);
// The home notice in the given language, as above.
QString getNoticeText(const QString& languageCode);

// The timer behind remoteConfigReady's time-out; tests install one they drive by hand.
// nullptr restores the event-loop timer.
using RemoteConfigWaitTimer = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
void setRemoteConfigWaitTimer(RemoteConfigWaitTimer timer);

// Forgets the first fetch of this process (tests only): waits end at once again.
void resetRemoteConfigFirstFetch();
