#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/subcategory.h"

// One line of a copy plan: a source category (the first of its matching key) with the
// target's category of that key, if any, and the source subcategories the target
// lacks (trimmed, in the order found, no two alike once normalised).
struct CategoryCopyItem {
    CategoryRow source;
    std::optional<CategoryRow> target;
    QStringList missingSubcategoryTitles;

    // Whether copying the line creates anything.
    bool hasWork() const { return !target || !missingSubcategoryTitles.isEmpty(); }
};

// One line per matching key of the source categories, in the order the keys first
// occur; lines without work are included (the caller shows them as present). Each
// side's subcategories are those of its own categories; a subcategory naming no
// category of its side plays no part. A copy never creates an Uncategorised
// category: a source Uncategorised category without a counterpart in the target
// gives no line. Pure: touches no storage.
QList<CategoryCopyItem> planCategoryCopy(const QList<CategoryRow>& sourceCategories,
                                         const QList<SubcategoryRow>& sourceSubcategories,
                                         const QList<CategoryRow>& targetCategories,
                                         const QList<SubcategoryRow>& targetSubcategories);
