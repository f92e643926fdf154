#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/recurring_transactions_view.h"

// The orders of the recurring list, kept in the preferences store by name.
enum class RecurringSort { upcoming, newest };

inline const QString kRecurringSortKey = QStringLiteral("recurring_sort_v1");

QString recurringSortName(RecurringSort sort);
// The member of that exact name; none for anything else.
std::optional<RecurringSort> recurringSortNamed(const QString& name);

// A sorted copy: `upcoming` by next date, soonest first; `newest` by creation, latest
// first. Rows without that date come last either way.
QList<RecurringTransactionsViewRow> sortedRecurring(QList<RecurringTransactionsViewRow> rows, RecurringSort sort);
