#pragma once

#include <QJsonObject>
#include <QString>

// The remote-configuration values: the defaults the app expects, then this backend's
// local copy switch, overridden by the JSON object in the operator's file. The file is
// read on every request, so an edit shows on the next fetch.
namespace RemoteConfig {

QJsonObject defaults();
// Defaults merged with the file; a missing or unreadable file leaves the defaults. With
// `localCopy` the app keeps the synced tables on the device: "powersync_enabled" is on
// and "powersync_tables" names every table of the sync stream (the file still wins).
QJsonObject values(const QString& file, bool localCopy);

}  // namespace RemoteConfig
