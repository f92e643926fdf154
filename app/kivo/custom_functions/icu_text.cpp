#include "kivo/custom_functions/icu_text.h"

icu::Locale icuLocaleFor(const QString& appLocale) {
    if (appLocale.trimmed().isEmpty()) return icu::Locale("en", "US");
    // ICU reads "zh_Hans" as language plus script and "es_PA" as language plus region.
    return icu::Locale::createFromName(appLocale.trimmed().toLatin1().constData());
}
