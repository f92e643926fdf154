/*
 * Looks up the text through a localization object built for each call.
 */
#include "kivo/widgets/catalogue_text.h"

#include "kivo/internationalization/ff_localizations.h"

QString CatalogueText::get(const QString& key, const QString& languageCode) const {
    return FFLocalizations(FFLocalizations::createLocale(languageCode)).getText(key);
}
