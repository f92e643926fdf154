#pragma once

#include <QList>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "kivo/internationalization/ff_localizations.h"

// An entry an onboarding step has just saved, as its card shows it
// (RecordedEntryLines.qml): "Recorded: Expense" and the day, the category's icon and
// title, the item, and the amount in the wallet's own currency.
namespace OnboardingRecordedEntry {

// {header, date, iconUrl, title, item, amount}.
QVariantMap cardRow(const InputViewRow& row, const FFLocalizations& l = FFLocalizations::of());

// The saved rows read back from the backend by id, in the ids' order; a row that is
// gone is left out. Throws when a read fails.
QCoro::Task<QList<InputViewRow>> readBack(QList<qint64> ids);

}  // namespace OnboardingRecordedEntry
