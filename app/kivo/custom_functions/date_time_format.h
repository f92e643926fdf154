#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A date as display text in one of the app's locales ("en", "vi", "zh_Hans", ...).
// The format is a named skeleton ("yMMMd", "MMMEd", "jm", ...), replaced by the
// locale's own pattern for it, "relative" for how long ago (or ahead) the date is
// from now, or else a literal pattern ("d/M/y", "d/M h:mm a"). An absent date gives
// the empty text.
QString dateTimeFormat(const QString& format, const std::optional<QDateTime>& date, const QString& locale);
