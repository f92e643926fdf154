/*
 * Reads the system's time-zone id, with "UTC" standing in for an empty one.
 */
#include "kivo/custom_functions/time_zone_action.h"

#include <QTimeZone>

QString getTimeZoneAction() {
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return id.isEmpty() ? QStringLiteral("UTC") : QString::fromUtf8(id);
}
