#pragma once

#include <QDateTime>
#include <QVariantMap>

#include "backend/supabase/database/tables/debt_with_total.h"

// What a debt's card on the debt list shows, in the form the shared goal card reads:
// title, "Cleared <paid> / <owed>", the done line once cleared (isDebtCleared), the
// bar (full once cleared) with its percentage, uncapped (150% for a debt repaid
// beyond; 0% for one owing 0), the target date and, while open, the days left.
QVariantMap debtCardFigures(const DebtWithTotalRow& debt, bool selected);
