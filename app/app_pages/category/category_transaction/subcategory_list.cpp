/*
 * Sums transactions by subcategory in one pass over the rows. Each row finds its group through one
 * of two hash maps, adds its amount and fills in the title or parent the group still lacks; the
 * finished groups are then copied into the result structs.
 */
#include "app_pages/category/category_transaction/subcategory_list.h"

#include <QHash>
#include <utility>

QList<SubcategoryDataStruct> subcategoryList(const QList<TransactionListEntry>& entries) {
    struct Group {
        double sum = 0;
        std::optional<QString> title;
        QList<qint64> ids;
        std::optional<CategoryDataStruct> parent;
    };
    QList<Group> groups;
    // A group is found by its category's and its own trimmed titles, or, without a
    // title of its own, by its id.
    QHash<std::pair<QString, QString>, qsizetype> placeOfTitles;
    QHash<qint64, qsizetype> placeOfId;
    // The maps hold positions in groups, not pointers, because appending may move the elements.
    // The position is taken before the append, when the size equals the index the new group will
    // get.
    auto placeOf = [&groups](auto& places, const auto& key) {
        auto place = places.constFind(key);
        if (place == places.cend()) {
            place = places.insert(key, groups.size());
            groups.append(Group{});
        }
        return *place;
    };
    for (const TransactionListEntry& e : entries) {
        if (!e.subcategoryId) continue;
        const qint64 id = *e.subcategoryId;
        const std::optional<QString> sub = e.subcategoryTitle ? std::optional(e.subcategoryTitle->trimmed()) : std::nullopt;
        // Rows titled "Food" / " Lunch " with id 3 and "Food" / "Lunch" with id 8 share one group:
        // its ids become 3 and 8, and its own id is 3.
        const qsizetype place =
            sub && !sub->isEmpty()
                ? placeOf(placeOfTitles, std::pair(e.categoryTitle.value_or(QString()).trimmed(), *sub))
                : placeOf(placeOfId, id);
        Group& group = groups[place];
        group.sum += e.amountForTotals.value_or(0);
        if (!group.ids.contains(id)) group.ids.append(id);
        if (!group.title && sub) group.title = sub;
        if (!group.parent && e.categoryId) {
            CategoryDataStruct parent;
            if (e.categoryTitle) parent.title = *e.categoryTitle;
            parent.id = *e.categoryId;
            if (e.details().iconImageUrl) parent.iconImageUrl = *e.details().iconImageUrl;
            group.parent = parent;
        }
    }
    QList<SubcategoryDataStruct> out;
    out.reserve(groups.size());
    for (const Group& group : groups) {
        SubcategoryDataStruct s;
        if (group.title) s.title = *group.title;
        // There is a first id, since the row that creates a group also adds its id.
        s.id = group.ids.first();
        s.sum = group.sum;
        if (group.parent) s.parentCategory = *group.parent;
        s.idList = group.ids;
        out.append(s);
    }
    return out;
}
