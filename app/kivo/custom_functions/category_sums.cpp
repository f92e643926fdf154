#include "kivo/custom_functions/category_sums.h"

#include <QHash>
#include <algorithm>

QList<CategorySum> sumBasedOnUniqueCategoryTitle(const QList<CategorySumEntry>& entries, const QString& defaultIconUrl) {
    QList<CategorySum> groups;
    QHash<QString, qsizetype> indexByKey;
    for (const CategorySumEntry& e : entries) {
        if (!e.title) continue;
        const QString title = e.title->trimmed();
        const QString key = e.type + QLatin1Char(':') + title;
        auto found = indexByKey.constFind(key);
        if (found == indexByKey.constEnd()) {
            CategorySum group;
            group.title = title;
            group.type = e.type;
            group.icon = e.iconUrl && !e.iconUrl->isEmpty() ? *e.iconUrl : defaultIconUrl;
            found = indexByKey.insert(key, groups.size());
            groups.append(std::move(group));
        }
        CategorySum& group = groups[*found];
        group.total += e.amount.value_or(0);
        if (e.categoryId && !group.categoryIds.contains(*e.categoryId)) group.categoryIds.append(*e.categoryId);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CategorySum& a, const CategorySum& b) { return a.total > b.total; });
    return groups;
}
