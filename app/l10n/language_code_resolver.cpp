/*
 * Turns locale texts into the codes the app has texts for and picks the one to use. The stored
 * choice and the device's locale pass through the same normalisation, so the result is one of ten
 * fixed spellings, whatever form the source had.
 */
#include "l10n/language_code_resolver.h"

#include <QStringList>
#include <exception>

#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"

std::optional<QString> normaliseLanguageCode(const QString& rawLocale) {
    QStringList parts = QString(rawLocale).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    // split() gives at least one part even for an empty text, so takeFirst() has something to
    // take; an empty language then matches nothing and gives nullopt.
    const QString language = parts.takeFirst().toLower();
    if (language != QLatin1String("zh")) {
        static const QStringList plain = {QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("es"),
                                          QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("hi"),
                                          QStringLiteral("fr"), QStringLiteral("id")};
        if (plain.contains(language)) return language;
        return std::nullopt;
    }
    // The parts after the language decide the script: "zh-Hant-TW" stops at "Hant" and "zh_TW" at
    // its region, while "zh_CN" or a bare "zh" finds no match and becomes "zh_Hans".
    for (const QString& part : parts) {
        const QString lower = part.toLower();
        if (lower == QLatin1String("hant") || lower == QLatin1String("tw") || lower == QLatin1String("hk") ||
            lower == QLatin1String("mo")) {
            return QStringLiteral("zh_Hant");
        }
    }
    return QStringLiteral("zh_Hans");
}

QCoro::Task<QString> resolveLanguageCode() {
    try {
        // Comes before the stored choice is read, and inside the try, so a std::exception thrown
        // here also leads on to the device's language.
        co_await FFLocalizations::initialize();
        if (const auto stored = FFLocalizations::getStoredLocale()) {
            const QString text = stored->toString();
            if (!text.isEmpty()) {
                if (const auto code = normaliseLanguageCode(text)) co_return *code;
            }
        }
    } catch (const std::exception&) {
        // An unreadable stored choice falls through to the device's language.
    }
    co_return normaliseLanguageCode(systemLocaleName()).value_or(QStringLiteral("en"));
}
