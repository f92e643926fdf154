#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <optional>

// A time of day in the device's short style ("10:05", "10:05 AM"), in the device zone;
// "--:--" for no time.
inline QString shortTimeText(const std::optional<QDateTime>& instant, const QLocale& device, const QTimeZone& zone) {
    if (!instant) return QStringLiteral("--:--");
    return device.toString(instant->toTimeZone(zone).time(), QLocale::ShortFormat);
}
