/*
 * Builds one table of languages with their own names and picks the offered ones from it. Names
 * come from a fixed map for the app's languages and from ICU for the rest. The table is made on
 * first use and then shared; filtering copies rows and sorts the copies, so the table keeps its
 * code order.
 */
#include "component/common/language_selector/language_names.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// Codes of the name table, in table order.
constexpr const char* kTableCodes[] = {
        "aa", "af", "ak", "sq", "am", "ar", "hy", "as", "ay", "az", "bm", "ba", "eu", "be", "bn", "bh",
        "bi", "nb", "bs", "br", "bg", "my", "ca", "km", "ch", "ce", "ny", "zh_Hans", "zh_Hant", "cv",
        "cr", "hr", "cs", "da", "dv", "nl", "dz", "en", "eo", "et", "ee", "fo", "fj", "fi", "fr", "ff",
        "gd", "gl", "lg", "ka", "de", "el", "gn", "gu", "ht", "ha", "he", "hz", "hi", "ho", "hu", "is",
        "io", "ig", "id", "ia", "ie", "iu", "ik", "ga", "it", "ja", "jv", "kl", "kn", "kr", "ks", "kk",
        "ki", "rw", "ky", "kv", "kg", "ko", "kj", "ku", "lo", "la", "lv", "li", "ln", "lt", "lu", "lb",
        "mk", "mg", "ms", "ml", "mt", "gv", "mi", "mr", "mh", "mn", "na", "nv", "nd", "nr", "ng", "ne",
        "se", "no", "nn", "oc", "oj", "or", "om", "os", "pi", "pa", "fa", "pl", "pt", "ps", "qu", "ro",
        "rm", "rn", "ru", "sm", "sg", "sa", "sc", "sr", "sn", "ii", "sd", "si", "sk", "sl", "so", "st",
        "es", "su", "sw", "ss", "sv", "tl", "ty", "tg", "ta", "tt", "te", "th", "bo", "ti", "to", "ts",
        "tn", "tr", "tk", "tw", "ug", "uk", "ur", "uz", "ve", "vi", "vo", "wa", "cy", "fy", "wo", "xh",
        "yi", "yo", "za", "zu"};

// The app's own languages keep the names its screens show.
const QHash<QString, QString>& appLanguageNames() {
    static const QHash<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh_Hans"), QStringLiteral("中文 (简体)")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ja"), QStringLiteral("日本語 (にほんご)")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("zh_Hant"), QStringLiteral("中文 (繁體)")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
    };
    return names;
}

// Any other language is named by ICU in its own language.
QString nativeName(const char* code) {
    // This locale is used twice below, as the language to name and as the language to name it in:
    // "de" gives "Deutsch", not "German".
    const icu::Locale locale(code);
    icu::UnicodeString name;
    locale.getDisplayLanguage(locale, name);
    // Both classes store UTF-16 units, which is why the cast works. The length is passed because
    // the buffer need not end in a null, and QString copies the text before the ICU string goes
    // away.
    const QString text = QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
    return text.isEmpty() ? QString::fromLatin1(code) : text;
}

}  // namespace

std::optional<Language> Language::fromMap(const QVariantMap& map) {
    const auto name = map.constFind(QStringLiteral("name"));
    const auto isoCode = map.constFind(QStringLiteral("isoCode"));
    // Only a missing key fails; a key that is present with a null value is read as an empty
    // string.
    if (name == map.constEnd() || isoCode == map.constEnd()) return std::nullopt;
    return Language{name->toString(), isoCode->toString()};
}

const std::vector<Language>& defaultLanguagesList() {
    static const std::vector<Language> table = [] {
        std::vector<Language> rows;
        for (const char* code : kTableCodes) {
            const QString isoCode = QString::fromLatin1(code);
            // The default is an argument, so ICU is asked for each code, even one in the map,
            // whose entry then wins.
            rows.push_back({appLanguageNames().value(isoCode, nativeName(code)), isoCode});
        }
        return rows;
    }();
    return table;
}

std::vector<Language> languageMap(const QStringList& offeredCodes) {
    std::vector<Language> languages;
    for (const Language& language : defaultLanguagesList()) {
        // The match is exact: "zh" offers nothing, since the table knows only zh_Hans and zh_Hant.
        // Walking the table instead of the codes means a code offered twice still gives one row.
        if (offeredCodes.contains(language.isoCode)) languages.push_back(language);
    }
    // By code point, not by UTF-16 unit, so names outside the basic plane sort right too.
    std::stable_sort(languages.begin(), languages.end(), [](const Language& a, const Language& b) {
        // As UTF-16, code point 0x10000 starts with unit 0xD800 and would sort before 0xFF21; as
        // code points it sorts after. Equal names keep their table order because the sort is
        // stable.
        return a.name.toUcs4() < b.name.toUcs4();
    });
    return languages;
}
