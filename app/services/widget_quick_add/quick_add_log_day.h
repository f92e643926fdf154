#pragma once

#include <QDateTime>
#include <qcoro/qcorotask.h>

// The rewards' share of a quick add that was saved: the day it was logged counts for
// the streak. The rewards feature fills this in; until then it does nothing.
QCoro::Task<void> recordQuickAddLogDay(QDateTime loggedAt);
