/*
 * Compares two wallets' categories by key and lists what the target lacks. It first indexes the
 * target's categories by key and both sides' subcategories by category id, then walks the source
 * categories once, opening or extending one line per key. Each line's set of present titles starts
 * with the target's and grows as titles are added, so it also catches duplicates within the
 * source.
 */
#include "services/category_copy/category_copy_plan.h"

#include <QHash>
#include <QSet>

#include "services/category_copy/category_copy_key.h"

namespace {

struct OpenLine {
    CategoryCopyItem item;
    QSet<QString> present;  // normalised subcategory titles the line already has
};

}  // namespace

QList<CategoryCopyItem> planCategoryCopy(const QList<CategoryRow>& sourceCategories,
                                         const QList<SubcategoryRow>& sourceSubcategories,
                                         const QList<CategoryRow>& targetCategories,
                                         const QList<SubcategoryRow>& targetSubcategories) {
    QHash<QString, qsizetype> targetByKey;  // the first target row of each key
    for (qsizetype i = 0; i < targetCategories.size(); ++i) {
        const CategoryRow& row = targetCategories[i];
        const QString key = categoryCopyKey(row.title(), row.type());
        // With duplicate keys the first target row wins, and only that row's subcategories count
        // as present.
        if (!key.isEmpty() && !targetByKey.contains(key)) targetByKey.insert(key, i);
    }
    QHash<qint64, QSet<QString>> targetTitles;
    for (const SubcategoryRow& sub : targetSubcategories) {
        if (const std::optional<qint64> category = sub.categoryId())
            targetTitles[*category].insert(normaliseCategoryTitle(sub.title()));
    }
    QHash<qint64, QList<SubcategoryRow>> sourceSubs;
    for (const SubcategoryRow& sub : sourceSubcategories) {
        if (const std::optional<qint64> category = sub.categoryId()) sourceSubs[*category].append(sub);
    }

    QList<OpenLine> lines;
    // Holds positions rather than pointers, because appending to lines may move its elements.
    QHash<QString, qsizetype> lineByKey;
    for (const CategoryRow& row : sourceCategories) {
        const QString key = categoryCopyKey(row.title(), row.type());
        if (key.isEmpty()) continue;
        const auto matched = targetByKey.constFind(key);
        const bool hasTarget = matched != targetByKey.constEnd();
        if (!hasTarget && isUncategorisedCopyKey(key)) continue;
        auto open = lineByKey.constFind(key);
        // The first source row of a key opens the line; later ones only add subcategories. "Food"
        // and " food" of one type give one line whose source is "Food".
        if (open == lineByKey.constEnd()) {
            OpenLine line{CategoryCopyItem{row, std::nullopt, {}}, {}};
            if (hasTarget) {
                line.item.target = targetCategories[*matched];
                // Without an id the present set stays empty, so the source's subcategories count
                // as missing.
                if (const std::optional<qint64> id = line.item.target->getField<qint64>(QStringLiteral("id")))
                    line.present = targetTitles.value(*id);
            }
            lines.append(std::move(line));
            open = lineByKey.insert(key, lines.size() - 1);
        }
        OpenLine& line = lines[*open];
        const std::optional<qint64> id = row.getField<qint64>(QStringLiteral("id"));
        for (const SubcategoryRow& sub : id ? sourceSubs.value(*id) : QList<SubcategoryRow>()) {
            const QString normalised = normaliseCategoryTitle(sub.title());
            if (normalised.isEmpty() || line.present.contains(normalised)) continue;
            // Recorded at once, so "Lunch" followed by " lunch " adds only "Lunch".
            line.present.insert(normalised);
            line.item.missingSubcategoryTitles.append(sub.title().value_or(QString()).trimmed());
        }
    }

    QList<CategoryCopyItem> plan;
    plan.reserve(lines.size());
    for (OpenLine& line : lines) plan.append(std::move(line.item));
    return plan;
}
