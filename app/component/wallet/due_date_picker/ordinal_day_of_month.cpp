/*
 * Picks the suffix from the last two digits first, then from the last one.
 */
#include "component/wallet/due_date_picker/ordinal_day_of_month.h"

QString ordinalDayOfMonth(int day) {
    const int lastTwo = ((day % 100) + 100) % 100;
    const int last = ((day % 10) + 10) % 10;
    const char* suffix = "th";
    // 11 to 13 keep "th" despite their last digit: 12 gives 12th, but 22 gives 22nd.
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
    }
    return QString::number(day) + QLatin1String(suffix);
}
