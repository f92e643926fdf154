#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/internationalization/app_locale.h"
#include "kivo/internationalization/variable_texts.h"

// The text provider for one locale: catalogue texts by key and texts written in code.
// Holds nothing but its locale, so it is cheap to make and to copy.
class FFLocalizations {
public:
    explicit FFLocalizations(AppLocale locale) : locale_(std::move(locale)), languageCode_(locale_.toString()) {}

    // The localizations of the app's current language (the process-wide scope).
    static FFLocalizations of();

    // The ten supported codes, in the order the language choice lists them.
    static QStringList languages();

    // Opens the preferences store for the stored choice; must complete before
    // getStoredLocale or storeLocale is used. Harmless to call again.
    static QCoro::Task<void> initialize();
    // The stored choice, or nothing when none (or the empty text) is stored.
    static std::optional<AppLocale> getStoredLocale();
    static QCoro::Task<void> storeLocale(QString languageCode);

    // "zh_Hans" -> zh in script Hans; a code without "_" is a bare language.
    static AppLocale createLocale(const QString& languageCode);

    const AppLocale& locale() const { return locale_; }
    const QString& languageCode() const { return languageCode_; }

    // The current language's text of a catalogue key; English when that is missing or
    // empty; "" for a key the catalogue lacks. Never fails.
    QString getText(const QString& key) const;
    QString getVariableText(const VariableTexts& texts) const { return texts.forLanguage(languageCode_); }

    static const QString kLocaleStorageKey;

private:
    AppLocale locale_;
    QString languageCode_;  // kept, so a lookup builds no string
};
