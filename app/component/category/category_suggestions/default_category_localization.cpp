/*
 * Swaps the titles of built-in suggestions for those of a language; both public functions run the
 * same loop and differ only in the id range they pass.
 */
#include "component/category/category_suggestions/default_category_localization.h"

#include "l10n/category_suggestion_strings.h"

namespace {

QList<CategoryDataStruct> localised(QList<CategoryDataStruct> suggestions, const QString& languageCode, qint64 firstId,
                                    qint64 lastId) {
    for (CategoryDataStruct& suggestion : suggestions) {
        const qint64 id = suggestion.id();
        // Both bounds are inclusive: with 1 and 13, id 13 gets a new title, while 14 and 101 pass
        // through untouched.
        if (id < firstId || id > lastId) continue;
        // When the table has no title for this id and language, the stored one stays.
        if (const std::optional<QString> title = CategorySuggestionStrings::title(id, languageCode))
            suggestion.title = *title;
    }
    return suggestions;
}

}  // namespace

QList<CategoryDataStruct> defaultCategoryExpenseLocalization(QList<CategoryDataStruct> suggestions,
                                                             const QString& languageCode) {
    return localised(std::move(suggestions), languageCode, 1, 13);
}

QList<CategoryDataStruct> defaultCategoryIncomeLocalization(QList<CategoryDataStruct> suggestions,
                                                            const QString& languageCode) {
    return localised(std::move(suggestions), languageCode, 101, 104);
}
