/*
 * Completes at once without using the date or touching any state.
 */
#include "services/widget_quick_add/quick_add_log_day.h"

QCoro::Task<void> recordQuickAddLogDay(QDateTime) { co_return; }
