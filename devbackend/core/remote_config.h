#pragma once

#include <QJsonObject>
#include <QString>

// The remote-configuration values: the defaults the app expects, overridden by the
// JSON object in the operator's file. The file is read on every request, so an edit
// shows on the next fetch.
namespace RemoteConfig {

QJsonObject defaults();
// Defaults merged with the file; a missing or unreadable file leaves the defaults.
QJsonObject values(const QString& file);

}  // namespace RemoteConfig
