#pragma once

#include <QString>
#include <QVariantMap>

// Reports an app event ("screen_view" with "screen_name", feature events). Entries
// with an empty key or a null value are dropped; numbers pass unchanged; every other
// value is sent as its text form, cut to 100 characters. Never throws, never waits.
void logFirebaseEvent(const QString& eventName, const QVariantMap& parameters = {});
