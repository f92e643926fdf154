#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/budget_multi_wallet_flat_view.h"
#include "backend/supabase/database/tables/input_view.h"

// What the progress records of a user's budgets are computed from: every flat row of
// the budgets found in the wallets, their other wallets included, and the transactions
// dated from the earliest start of the budgets' current periods in their categories
// and wallets.
struct BudgetProgressInputs {
    QList<BudgetMultiWalletFlatViewRow> rows;
    QList<InputViewRow> transactions;
};

// Reads them through the budget repository; wallets none or empty means every wallet.
// Throws when a request fails.
QCoro::Task<BudgetProgressInputs> loadBudgetProgressInputs(QString userId, std::optional<QList<qint64>> wallets,
                                                           QDateTime now);

// The budget view's rows as the progress records read them.
QList<BudgetCategoryLinksFlatViewRow> asLinkRows(const QList<BudgetMultiWalletFlatViewRow>& rows);

// An amount in the app's exchange rates; none when no rate is known.
std::optional<double> convertWithExchangeRates(const QString& from, const QString& to, double amount);
