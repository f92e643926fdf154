/*
 * Looks up wallet names by id; the result can be shorter, so its positions needn't match the ids.
 */
#include "component/budget/budget_category_options/budget_category_picker_config.h"

QStringList BudgetCategoryPickerConfig::namesFor(const QList<qint64>& walletIds) const {
    QStringList names;
    for (qint64 id : walletIds) {
        const QString name = walletNamesById.value(id);
        if (!name.isEmpty()) names << name;
    }
    return names;
}
