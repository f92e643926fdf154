#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

// One row of the language name table: a code and the language's own name for itself.
struct Language {
    QString name;
    QString isoCode;

    // Reads {"name": ..., "isoCode": ...}; both keys must be present.
    static std::optional<Language> fromMap(const QVariantMap& map);
    bool operator==(const Language&) const = default;
};

// The name table: every language the selector can offer, with its native name.
const std::vector<Language>& defaultLanguagesList();

// The table's languages whose code is offered, sorted by name code point by code point;
// offered codes the table lacks are dropped.
std::vector<Language> languageMap(const QStringList& offeredCodes);
