/*
 * Finds the texts of one locale and keeps the user's language choice in the preferences store. The
 * stored choice can be used only after initialize has run; until then reading or writing it raises
 * std::logic_error. Looking up a text by key needs no store.
 */
#include "kivo/internationalization/ff_localizations.h"

#include <stdexcept>

#include "kivo/internationalization/localizations_scope.h"
#include "platform/preferences/preferences_store.h"
#include "kivo/internationalization/translations_catalogue.h"

const QString FFLocalizations::kLocaleStorageKey = QStringLiteral("__locale_key__");

namespace {

// Set once by initialize. The store itself is looked up on each use, because tests
// install a fresh store per case and a kept pointer would outlive it.
bool preferencesReady = false;

PreferencesStore& preferences() {
    if (!preferencesReady) throw std::logic_error("FFLocalizations used before initialize");
    return PreferencesStore::instance();
}

}  // namespace

// Returns a copy, so an object kept by the caller stays in its language when the app's language
// changes.
FFLocalizations FFLocalizations::of() { return LocalizationsScope::instance().localizations(); }

QStringList FFLocalizations::languages() {
    return {QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_Hans"), QStringLiteral("es"),
            QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("hi"), QStringLiteral("fr"),
            QStringLiteral("zh_Hant"), QStringLiteral("id")};
}

QCoro::Task<void> FFLocalizations::initialize() {
    PreferencesStore::instance();
    // Set after the store has been reached, so an exception there leaves the flag false.
    preferencesReady = true;
    co_return;
}

std::optional<AppLocale> FFLocalizations::getStoredLocale() {
    const std::optional<QString> stored = preferences().getString(kLocaleStorageKey);
    if (!stored || stored->isEmpty()) return std::nullopt;
    return createLocale(*stored);
}

QCoro::Task<void> FFLocalizations::storeLocale(QString languageCode) {
    // Inside a coroutine, this failure and the logic_error from preferences() reach the caller
    // when the task is awaited, not at the call.
    if (!preferences().setString(kLocaleStorageKey, languageCode)) {
        throw std::runtime_error("could not store the language choice");
    }
    co_return;
}

AppLocale FFLocalizations::createLocale(const QString& languageCode) {
    const qsizetype first = languageCode.indexOf(QLatin1Char('_'));
    if (first < 0) return AppLocale{languageCode, std::nullopt, std::nullopt};
    const qsizetype last = languageCode.lastIndexOf(QLatin1Char('_'));
    // With one underscore, toString gives back the code it came from, so "zh_Hans" still matches
    // the catalogue's language code.
    return AppLocale{languageCode.left(first), languageCode.mid(last + 1), std::nullopt};
}

QString FFLocalizations::getText(const QString& key) const {
    const TranslationMap& catalogue = kTranslationsMap();
    const auto entry = catalogue.constFind(key);
    if (entry == catalogue.constEnd()) return QString();
    const auto text = entry->constFind(languageCode_);
    if (text != entry->constEnd() && !text->isEmpty()) return *text;
    // Gives an empty string when the key has no English text either.
    return entry->value(QStringLiteral("en"));
}
