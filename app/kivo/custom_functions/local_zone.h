#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

// The process's time zone (TZ, else the device's), read from its offset changes so that
// no answer depends on the local conversions the process made before: the C library
// resolves a wall time that happens twice to whichever side its last conversion was on,
// and a Qt::LocalTime value in an hour repeated with the same daylight-saving flag does
// not even keep its instant. Where Qt cannot read the zone, Qt's own local resolve is
// the answer.
namespace LocalZone {

// The earliest instant whose local date is the day, in ms since 1970: midnight, the
// first of two midnights, or the moment the clocks jumped past midnight. None for a day
// the zone skipped whole (a move across the date line).
std::optional<qint64> firstInstantOfDay(QDate day);

// The instant that shows the wall time on the day: the first of two where it happens
// twice. Where the clocks jumped over it, it moves by the size of the jump: forward, or
// back where forward would leave the day.
qint64 wallTimeInstant(QDate day, QTime time);

// The instant as a local date-time that keeps it: Qt::LocalTime, or a date-time in the
// zone itself where the wall time and daylight-saving flag also name another instant.
QDateTime dateTimeAt(qint64 msecsSinceEpoch);

// Whether the date-time shows the process's wall time (either form above).
bool isLocal(const QDateTime& dateTime);

// Moves on whenever the zone read changes, so that keepers of local answers drop them.
quint64 generation();

}  // namespace LocalZone
