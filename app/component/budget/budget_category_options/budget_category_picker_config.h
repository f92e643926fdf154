#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "component/budget/budget_category_options/budget_category_option.h"

// What a budget form hands the category picker: the options to offer, the names of
// the wallets, and the form's selected wallet ids (the list its options share).
struct BudgetCategoryPickerConfig {
    QList<BudgetCategoryOption> options;
    QHash<qint64, QString> walletNamesById;
    SharedWalletIds selectedWalletIds;

    // The names of the ids, in the order given; ids without a name or with an empty one
    // are left out.
    QStringList namesFor(const QList<qint64>& walletIds) const;
};
