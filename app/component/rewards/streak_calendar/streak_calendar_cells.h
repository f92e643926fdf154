#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

#include "backend/supabase/database/tables/input.h"

// One day of the streak calendar: whether it belongs to the month shown, whether a coin
// marks it (an entry that is not recurring was created on it, in local time; days of
// the neighbouring months never get one) and whether it is today.
struct StreakCalendarCell {
    QDate day;
    bool inMonth = false;
    bool coin = false;
    bool today = false;
};

// The grid of the month `month` lies in, Monday first, from the entries the page read.
QList<StreakCalendarCell> streakCalendarCells(const QDateTime& month, const QList<InputRow>& inputs, QDate today);
