/*
 * Turns the offered language codes into menu rows and finds the selected one among them. The rows
 * are stored, while the selected index is searched for on each read, so both setters announce it.
 * A pick only emits a signal: the selection moves once the caller writes currentLanguage.
 */
#include "component/common/language_selector/kivo_language_selector_state.h"

#include <QVariantMap>

#include "component/common/language_selector/language_names.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/theme/script_fonts.h"

KivoLanguageSelectorState::KivoLanguageSelectorState(QObject* parent) : QObject(parent) {
    setLanguages(FFLocalizations::languages());
}

void KivoLanguageSelectorState::setLanguages(const QStringList& languages) {
    // An unchanged list is skipped only once rows exist, so a list that gave no rows is built
    // again.
    if (languages == languages_ && !entries_.isEmpty()) return;
    languages_ = languages;
    entries_.clear();
    for (const Language& language : languageMap(languages_)) {
        // Each name in its own script's face: a Devanagari name in Inter, which lacks the
        // script, would be shaped without its font's rules.
        entries_.append(QVariantMap{{QStringLiteral("isoCode"), language.isoCode},
                                    {QStringLiteral("name"), language.name},
                                    {QStringLiteral("fontFamily"), fontFamiliesFor(language.isoCode).constFirst()}});
    }
    emit languagesChanged();
    // Rows are sorted by name, so a new list can move the current language to another row while
    // its code stays the same.
    emit currentIndexChanged();
}

void KivoLanguageSelectorState::setCurrentLanguage(const QString& languageCode) {
    if (languageCode == currentLanguage_) return;
    currentLanguage_ = languageCode;
    emit currentLanguageChanged();
    emit currentIndexChanged();
}

int KivoLanguageSelectorState::currentIndex() const {
    if (currentLanguage_.isEmpty()) return -1;
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].toMap().value(QStringLiteral("isoCode")).toString() == currentLanguage_) return i;
    }
    return -1;
}

void KivoLanguageSelectorState::pick(const QString& languageCode) {
    if (languageCode.isEmpty()) return;
    emit changed(languageCode);
}
