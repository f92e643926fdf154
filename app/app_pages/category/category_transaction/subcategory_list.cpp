#include "app_pages/category/category_transaction/subcategory_list.h"

#include <QHash>

QList<SubcategoryDataStruct> subcategoryList(const QList<TransactionListEntry>& entries) {
    struct Group {
        double sum = 0;
        std::optional<QString> title;
        QList<qint64> ids;
        std::optional<CategoryDataStruct> parent;
    };
    QList<Group> groups;
    QHash<QString, qsizetype> placeOf;
    for (const TransactionListEntry& e : entries) {
        const std::optional<qint64> id = e.subcategoryId();
        if (!id) continue;
        const std::optional<QString> storedTitle = e.row.subcategoryTitle();
        const std::optional<QString> sub = storedTitle ? std::optional(storedTitle->trimmed()) : std::nullopt;
        const QString key = sub && !sub->isEmpty() ? e.categoryTitle.trimmed() + QLatin1Char(':') + *sub
                                                   : QStringLiteral("__id__:") + QString::number(*id);
        auto place = placeOf.constFind(key);
        if (place == placeOf.cend()) {
            place = placeOf.insert(key, groups.size());
            groups.append(Group{});
        }
        Group& group = groups[*place];
        group.sum += e.amountForTotals.value_or(0);
        if (!group.ids.contains(*id)) group.ids.append(*id);
        if (!group.title && sub) group.title = sub;
        if (!group.parent) {
            if (const std::optional<qint64> categoryId = e.row.categoryId()) {
                CategoryDataStruct parent;
                if (const auto title = e.row.categoryTitle()) parent.title = *title;
                parent.id = *categoryId;
                if (const auto icon = e.row.iconImageUrl()) parent.iconImageUrl = *icon;
                group.parent = parent;
            }
        }
    }
    QList<SubcategoryDataStruct> out;
    out.reserve(groups.size());
    for (const Group& group : groups) {
        SubcategoryDataStruct s;
        if (group.title) s.title = *group.title;
        s.id = group.ids.first();
        s.sum = group.sum;
        if (group.parent) s.parentCategory = *group.parent;
        s.idList = group.ids;
        out.append(s);
    }
    return out;
}
