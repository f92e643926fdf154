#pragma once

#include <QString>
#include <optional>

// The titles of the built-in category suggestions (ids 1 to 13 for expenses, 101 to
// 104 for income) in every language.
class CategorySuggestionStrings {
public:
    // The suggestion's title in the language (English for any code but the nine
    // others); none for an id that is not a built-in suggestion.
    static std::optional<QString> title(qint64 suggestionId, const QString& languageCode);
};
