#pragma once

#include <QString>
#include <optional>

// How categories of two wallets are matched for a copy.

// The title without surrounding white space, every run of white space (the class \s)
// made one space, lower-cased by the Unicode rules in any language.
QString normaliseCategoryTitle(const std::optional<QString>& title);

// The category's matching key: its normalised title, then "|" and its type (compared
// exactly). Every Uncategorised title (in any of the app's languages) of one type
// shares one key, so "Uncategorised" matches "Sin clasificar". Empty when the
// normalised title is: such a row takes no part in a copy.
QString categoryCopyKey(const std::optional<QString>& title, const std::optional<QString>& type);

// Whether the key is an Uncategorised category's.
bool isUncategorisedCopyKey(const QString& key);
