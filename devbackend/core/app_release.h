#pragma once

#include <QJsonObject>
#include <QString>

// The newest release of the app, as the update check asks for it: {"version": ...,
// "release_page": ...}. The operator's file (a JSON object with either key) overrides
// the defaults: this build's version and no release page. It is read on every request,
// so an edit shows on the next check.
namespace AppRelease {

QJsonObject defaults();
// Defaults overridden by the file's texts; a missing or unreadable file leaves them.
QJsonObject latest(const QString& file);

}  // namespace AppRelease
