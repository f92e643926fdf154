/*
 * Joins the subtags by presence, not content, so an empty one still adds its underscore.
 */
#include "kivo/internationalization/app_locale.h"

QString AppLocale::toString() const {
    QString text = language;
    if (script) text += QLatin1Char('_') + *script;
    if (country) text += QLatin1Char('_') + *country;
    return text;
}
