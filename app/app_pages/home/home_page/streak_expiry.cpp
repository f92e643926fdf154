/*
 * Turns the last log's local day into the whole hours left until its streak ends.
 */
#include "app_pages/home/home_page/streak_expiry.h"

#include <cmath>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"

int streakExpiryTime(const std::optional<QDateTime>& lastLogTime) {
    const QDate day = lastLogTime && lastLogTime->isValid() ? lastLogTime->toLocalTime().date() : QDate(2025, 1, 1);
    const QDateTime expiry = localDayStart(day.addDays(2));
    const qint64 minutes = Clock::instance().now().secsTo(expiry) / 60;  // truncated toward zero
    // 90 minutes give 1.5, so 2; -30 give -0.5, so 0; -90 give -1.5, so -1.
    return int(std::ceil(double(minutes) / 60.0));
}
