#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"

// The CSV file of exported transactions: a header of ten columns, then one row per
// transaction in the order given. Text cells carry the formula guard; the amount is the
// stored number as the app writes numbers (sign kept, 0 when missing); the date is the
// local day as dd/mm/yyyy. Nothing for an empty list.
std::optional<QByteArray> supabaseToCSV(const QList<InputViewRow>& rows);

// "dovra_2024-03-05T14-07-09.042.csv" for that local time.
QString csvExportFileName(const QDateTime& localTime);
