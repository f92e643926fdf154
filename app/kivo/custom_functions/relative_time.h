#pragma once

#include <QDateTime>
#include <QString>

// How long ago (or ahead of now) a moment is, in the message set of a locale key
// ("en", "vi", "zh_Hans", ..., and the short sets "en_short", "vi_short", ...).
// A key without a set of its own uses English.
QString relativeTimeText(const QDateTime& moment, const QDateTime& now, const QString& localeKey);
