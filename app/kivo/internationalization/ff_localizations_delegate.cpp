/*
 * Compares a locale's text form, less one trailing underscore, with the supported codes.
 */
#include "kivo/internationalization/ff_localizations_delegate.h"

bool FFLocalizationsDelegate::isSupported(const AppLocale& locale) {
    QString text = locale.toString();
    if (text.endsWith(QLatin1Char('_'))) text.chop(1);
    return FFLocalizations::languages().contains(text);
}
