#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The date texts of rows' date columns, in the one form every row is written in
// (supaDateTimeText). The columns keep no zone: the backend reads the wall time as
// written, so a moment is written, and compared, as local wall time.
QString rowDateText(const QDateTime& moment);
// A calendar day: its first local moment (after the jump where the zone skips midnight).
QString rowDayText(QDate day);
