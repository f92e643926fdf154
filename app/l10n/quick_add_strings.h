#pragma once

#include <QString>

// Texts of the quick-add outcome notifications. They run with no screen at all, so each
// member takes the language code (from resolveLanguageCode) instead of a localizations.
class QuickAddStrings {
public:
    static QString loggedMany(const QString& languageCode, int n);
    static QString loggedOne(const QString& languageCode, const QString& title);
    static QString untitledTransaction(const QString& languageCode);
    static QString tapToOpenAndAdd(const QString& languageCode, const QString& text);
    static QString failedTitle(const QString& languageCode);
    static QString tapToAdd(const QString& languageCode, const QString& text);
    static QString openAppTitle(const QString& languageCode);
    static QString yesterday(const QString& languageCode);
};
