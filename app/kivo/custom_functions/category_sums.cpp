/*
 * Groups the entries in one pass, using a hash of list positions to find each entry's group, and
 * sorts the finished groups by total.
 */
#include "kivo/custom_functions/category_sums.h"

#include <QHash>
#include <algorithm>

QList<CategorySum> sumBasedOnUniqueCategoryTitle(const QList<CategorySumEntry>& entries, const QString& defaultIconUrl) {
    QList<CategorySum> groups;
    // By type, then by trimmed title: no key text is built per entry.
    QHash<QString, QHash<QString, qsizetype>> indexByKey;
    for (const CategorySumEntry& e : entries) {
        if (!e.title) continue;
        const QString title = e.title->trimmed();
        QHash<QString, qsizetype>& byTitle = indexByKey[e.type];
        auto found = byTitle.constFind(title);
        if (found == byTitle.constEnd()) {
            CategorySum group;
            group.title = title;
            group.type = e.type;
            group.icon = e.iconUrl && !e.iconUrl->isEmpty() ? *e.iconUrl : defaultIconUrl;
            // The size before the append is the new group's position. Positions stay valid while
            // the list grows, which references into it would not.
            found = byTitle.insert(title, groups.size());
            groups.append(std::move(group));
        }
        CategorySum& group = groups[*found];
        // An entry without an amount adds 0, yet still makes its group and gives its id.
        group.total += e.amount.value_or(0);
        if (e.categoryId && !group.categoryIds.contains(*e.categoryId)) group.categoryIds.append(*e.categoryId);
    }
    // Sorting has to come last, because it moves groups away from the positions held in
    // indexByKey.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CategorySum& a, const CategorySum& b) { return a.total > b.total; });
    return groups;
}
