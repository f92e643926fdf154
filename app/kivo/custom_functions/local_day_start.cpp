#include "kivo/custom_functions/local_day_start.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

QDateTime resolveDayStart(QDate day) {
    const QDateTime start = day.startOfDay();  // Qt finds the first moment after a jump
    if (start.isValid()) return start;
    for (const int offset : {1, -1, 2, -2}) {
        const QDate neighbour = day.addDays(offset);
        if (neighbour.month() != day.month()) continue;
        if (QDateTime standIn = neighbour.startOfDay(); standIn.isValid()) return standIn;
    }
    return {};
}

// Each local time costs a zone lookup, and with TZ unset the C library checks the zone
// file on every one: a few microseconds. Period helpers ask for the same few days over
// and over (per row, per calendar cell), so recent answers are kept per thread, for as
// long as TZ stays the same and at most a second, so a change of the device's zone
// shows within a second.
class RecentDayStarts {
public:
    QDateTime start(QDate day) {
        const auto now = std::chrono::steady_clock::now();
        if (!sameZone()) forgetAll();
        Entry& entry = entries_[std::size_t(day.toJulianDay()) % entries_.size()];
        if (entry.day != day || now - entry.madeAt > kKeptFor) {
            entry = {day, resolveDayStart(day), now};
        }
        return entry.start;
    }

private:
    static constexpr std::chrono::seconds kKeptFor{1};
    struct Entry {
        QDate day;
        QDateTime start;
        std::chrono::steady_clock::time_point madeAt;
    };

    bool sameZone() const {
        const char* zone = std::getenv("TZ");
        return zone ? hadZone_ && zone_ == zone : !hadZone_;
    }
    void forgetAll() {
        const char* zone = std::getenv("TZ");
        hadZone_ = zone != nullptr;
        zone_ = zone ? zone : "";
        entries_.fill({});
    }

    std::array<Entry, 512> entries_;  // any year of consecutive days fits
    std::string zone_;
    bool hadZone_ = false;
};

}  // namespace

QDateTime localDayStart(QDate day) {
    if (!day.isValid()) return {};
    thread_local RecentDayStarts recent;
    return recent.start(day);
}

QDateTime localDayLastSecond(QDate day) {
    const QDateTime last(day, QTime(23, 59, 59), Qt::LocalTime);
    return last.isValid() ? last : localDayStart(day.addDays(1)).addSecs(-1);
}
