#include "kivo/custom_functions/local_day_start.h"

#include <array>

#include "kivo/custom_functions/local_zone.h"

namespace {

QDateTime resolveDayStart(QDate day) {
    for (const int offset : {0, 1, -1, 2, -2}) {
        const QDate standIn = day.addDays(offset);
        if (standIn.month() != day.month()) continue;
        if (const std::optional<qint64> first = LocalZone::firstInstantOfDay(standIn))
            return LocalZone::dateTimeAt(*first);
    }
    return {};
}

// Period helpers ask for the same few days over and over (per row, per calendar cell),
// and each new day costs a zone lookup and a local conversion, so answers are kept per
// thread for as long as the zone read stays the same.
class RecentDayStarts {
public:
    QDateTime start(QDate day) {
        if (const quint64 generation = LocalZone::generation(); generation != generation_) {
            entries_.fill({});
            generation_ = generation;
        }
        Entry& entry = entries_[std::size_t(day.toJulianDay()) % entries_.size()];
        if (entry.day != day) entry = {day, resolveDayStart(day)};
        return entry.start;
    }

private:
    struct Entry {
        QDate day;
        QDateTime start;
    };

    std::array<Entry, 512> entries_;  // any year of consecutive days fits
    quint64 generation_ = 0;
};

}  // namespace

QDateTime localDayStart(QDate day) {
    if (!day.isValid()) return {};
    thread_local RecentDayStarts recent;
    return recent.start(day);
}

QDateTime localDayLastSecond(QDate day) {
    const QDateTime next = localDayStart(day.addDays(1));
    return next.isValid() ? LocalZone::dateTimeAt(next.toMSecsSinceEpoch() - 1000) : QDateTime();
}
