#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <optional>

// Store times written as epoch milliseconds in decimal text.
namespace EpochText {

// The moment of a text that is wholly a decimal number above 0 (a fraction is kept);
// none for no text, 0, a negative number, surrounding spaces or anything else.
inline std::optional<QDateTime> positiveMoment(const std::optional<QString>& text) {
    if (!text || text->isEmpty() || text->front().isSpace() || text->back().isSpace()) return std::nullopt;
    bool ok = false;
    const double ms = text->toDouble(&ok);
    if (!ok || !(ms > 0) || ms > 8.64e15) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc());
}

}  // namespace EpochText
