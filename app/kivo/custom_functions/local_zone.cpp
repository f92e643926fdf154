#include "kivo/custom_functions/local_zone.h"

#include <QTimeZone>
#include <QVarLengthArray>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
// Offsets stay within a day of UTC and so does the size of a change, so every instant
// that shows a wall time, and every other instant that shows the same, lies within two
// days of it.
constexpr qint64 kReachMs = 2 * kDayMs;
constexpr qint64 kReadMs = 400 * kDayMs;
constexpr qint64 kLongAgo = std::numeric_limits<qint64>::min() / 2;
constexpr qint64 kFarAhead = std::numeric_limits<qint64>::max() / 2;
constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01

// One offset, in force from an instant until the next piece's.
struct Piece {
    qint64 fromMs;
    qint64 offsetMs;
};
// The offsets around a moment, in time order; the first runs from before the window.
using Pieces = QVarLengthArray<Piece, 4>;

QDateTime utcAt(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()); }

// A wall time on the scale of UTC, which an offset turns into an instant.
qint64 wallMs(QDate day, QTime time) {
    return (day.toJulianDay() - kEpochJulianDay) * kDayMs + time.msecsSinceStartOfDay();
}

// The zone as this thread last read it, read again when TZ changes or a second has
// passed (so a change of the device's zone shows within a second), with its offsets
// over some months around the last question: asking Qt for the changes costs about a
// microsecond, and most questions fall in the months already read.
class KeptZone {
public:
    static KeptZone& current() {
        thread_local KeptZone kept;
        kept.refresh();
        return kept;
    }

    bool readable() const { return zone_.isValid(); }
    const QTimeZone& zone() const { return zone_; }
    quint64 generation() const { return generation_; }

    // The offsets from kReachMs before `ms` to kReachMs after it, in time order.
    Pieces piecesAround(qint64 ms) {
        const qint64 from = ms - kReachMs;
        const qint64 to = ms + kReachMs;
        if (from < readFrom_ || to > readTo_) readAround(ms);
        Pieces pieces;
        for (qsizetype i = 0; i < read_.size(); ++i) {
            if (i + 1 < read_.size() && read_[i + 1].fromMs <= from) continue;  // over before the window
            if (read_[i].fromMs > to) break;
            pieces.append(read_[i]);
        }
        pieces.first().fromMs = kLongAgo;
        return pieces;
    }

private:
    static constexpr std::chrono::seconds kKeptFor{1};

    void readAround(qint64 ms) {
        readFrom_ = ms - kReadMs;
        readTo_ = ms + kReadMs;
        read_ = {{kLongAgo, qint64(zone_.offsetFromUtc(utcAt(readFrom_))) * 1000}};
        for (const QTimeZone::OffsetData& change : zone_.transitions(utcAt(readFrom_), utcAt(readTo_))) {
            const qint64 at = change.atUtc.toMSecsSinceEpoch();
            if (at > readFrom_) read_.append({at, qint64(change.offsetFromUtc) * 1000});
        }
    }

    void refresh() {
        const auto now = std::chrono::steady_clock::now();
        const char* tz = std::getenv("TZ");
        const bool sameTz = tz ? hadTz_ && tz_ == tz : !hadTz_;
        if (sameTz && readAt_ && now - *readAt_ < kKeptFor) return;
        readAt_ = now;
        QTimeZone zone = QTimeZone::systemTimeZone();
        if (sameTz && zone == zone_) return;
        hadTz_ = tz != nullptr;
        tz_ = tz ? tz : "";
        zone_ = std::move(zone);
        readFrom_ = readTo_ = 0;
        ++generation_;
    }

    QTimeZone zone_;
    std::string tz_;
    bool hadTz_ = false;
    std::optional<std::chrono::steady_clock::time_point> readAt_;
    quint64 generation_ = 0;
    QList<Piece> read_;
    qint64 readFrom_ = 0;
    qint64 readTo_ = 0;
};

// The instants that show the wall time, earliest first: none where the clocks jumped
// over it, two where they went back over it.
QVarLengthArray<qint64, 2> instantsShowing(const Pieces& pieces, qint64 wall) {
    QVarLengthArray<qint64, 2> shown;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qint64 at = wall - pieces[i].offsetMs;
        if (at >= pieces[i].fromMs && (i + 1 == pieces.size() || at < pieces[i + 1].fromMs)) shown.append(at);
    }
    return shown;
}

qint64 offsetAt(const Pieces& pieces, qint64 ms) {
    qsizetype i = pieces.size() - 1;
    while (i > 0 && pieces[i].fromMs > ms) --i;
    return pieces[i].offsetMs;
}

}  // namespace

namespace LocalZone {

std::optional<qint64> firstInstantOfDay(QDate day) {
    KeptZone& kept = KeptZone::current();
    if (!kept.readable()) {
        const QDateTime start = day.startOfDay();
        return start.isValid() ? std::optional(start.toMSecsSinceEpoch()) : std::nullopt;
    }
    const qint64 midnight = wallMs(day, QTime(0, 0));
    const Pieces pieces = kept.piecesAround(midnight);
    std::optional<qint64> first;
    if (const auto shown = instantsShowing(pieces, midnight); !shown.isEmpty()) first = shown.first();
    // A jump from an earlier day into this one starts it where midnight is skipped.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qint64 at = pieces[i].fromMs;
        const qint64 wallAfter = at + pieces[i].offsetMs;
        if (at + pieces[i - 1].offsetMs <= midnight && midnight <= wallAfter && wallAfter < midnight + kDayMs)
            first = std::min(first.value_or(at), at);
    }
    return first;
}

qint64 wallTimeInstant(QDate day, QTime time) {
    KeptZone& kept = KeptZone::current();
    if (!kept.readable()) return QDateTime(day, time, Qt::LocalTime).toMSecsSinceEpoch();
    const qint64 wall = wallMs(day, time);
    const Pieces pieces = kept.piecesAround(wall);
    if (const auto shown = instantsShowing(pieces, wall); !shown.isEmpty()) return shown.first();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qint64 before = pieces[i - 1].offsetMs;
        const qint64 after = pieces[i].offsetMs;
        const qint64 at = pieces[i].fromMs;
        if (wall < at + before || wall >= at + after) continue;
        // Read with the offset before the jump, the instant shows the wall time moved
        // forward by the jump's size; with the one after, moved back by it.
        const bool forwardStaysInDay = wall + (after - before) < wallMs(day, QTime(0, 0)) + kDayMs;
        return wall - (forwardStaysInDay ? before : after);
    }
    return wall - pieces.first().offsetMs;
}

QDateTime dateTimeAt(qint64 msecsSinceEpoch) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
    KeptZone& kept = KeptZone::current();
    if (!kept.readable()) return local;
    const Pieces pieces = kept.piecesAround(msecsSinceEpoch);
    if (pieces.size() == 1) return local;
    // A local value is found again from its wall time and daylight-saving flag; where
    // those name a second instant, only the zone's own form holds this one.
    for (const qint64 other : instantsShowing(pieces, msecsSinceEpoch + offsetAt(pieces, msecsSinceEpoch))) {
        if (other != msecsSinceEpoch &&
            QDateTime::fromMSecsSinceEpoch(other, Qt::LocalTime).isDaylightTime() == local.isDaylightTime())
            return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, kept.zone());
    }
    return local;
}

bool isLocal(const QDateTime& dateTime) {
    if (dateTime.timeSpec() == Qt::LocalTime) return true;
    return dateTime.timeSpec() == Qt::TimeZone && dateTime.timeZone() == KeptZone::current().zone();
}

quint64 generation() { return KeptZone::current().generation(); }

}  // namespace LocalZone
