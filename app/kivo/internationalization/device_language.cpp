/*
 * Finds the process's locale name and has ICU reduce it to a language subtag. The environment
 * variables are asked in their POSIX order of precedence, and Qt only when none of them names a
 * usable locale.
 */
#include "kivo/internationalization/device_language.h"

#include <QLocale>
#include <QtGlobal>
#include <unicode/locid.h>

QString systemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // The encoding is already cut off here, so "C.UTF-8" is passed over just like "C".
        if (!value.isEmpty() && value != QLatin1String("C") && value != QLatin1String("POSIX")) return value;
    }
    return QLocale::system().name();
}

QString deviceLanguageOf(const QString& localeName) {
    // ICU's canonical form applies the registry's replacements of deprecated subtags.
    const QByteArray name = localeName.toUtf8().replace('-', '_');
    const icu::Locale canonical = icu::Locale::createCanonical(name.constData());
    return QString::fromLatin1(canonical.getLanguage());
}

QCoro::Task<QString> getDeviceLanguage() { co_return deviceLanguageOf(systemLocaleName()); }
