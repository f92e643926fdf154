/*
 * Both texts pass through supaDateTimeText as Qt::LocalTime values, so they end without a "Z".
 */
#include "backend/supabase/database/row_date_text.h"

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/local_day_start.h"

QString rowDateText(const QDateTime& moment) { return supaDateTimeText(moment.toLocalTime()); }

QString rowDayText(QDate day) { return rowDateText(localDayStart(day)); }
