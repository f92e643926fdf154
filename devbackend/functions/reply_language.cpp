/*
 * Settles on one of ten language codes and picks the matching text of a phrase. The typed language
 * name is tried first, through a table of names and a few rules for composite spellings, then the
 * script of the user's text. Text in Latin letters says nothing about its language here, so
 * Spanish or Vietnamese words get English unless the request names the language. An empty string
 * is the sign, between these steps, that nothing was found.
 */
#include "functions/reply_language.h"

#include <QHash>

namespace {

QString fromTypedName(QString typed) {
    // The table's keys are lower case with underscores, so "zh-TW" is looked up as "zh_tw" and
    // gives zh_Hant.
    typed = typed.trimmed().toLower().replace(u'-', u'_');
    if (typed.isEmpty()) return {};
    static const QHash<QString, QString> names{
        {"en", "en"},          {"english", "en"},        {"es", "es"},           {"spanish", "es"},
        {"español", "es"},     {"espanol", "es"},        {"castellano", "es"},   {"fr", "fr"},
        {"french", "fr"},      {"français", "fr"},       {"francais", "fr"},     {"hi", "hi"},
        {"hindi", "hi"},       {"हिन्दी", "hi"},          {"हिंदी", "hi"},         {"id", "id"},
        {"indonesian", "id"},  {"bahasa indonesia", "id"}, {"indonesia", "id"},  {"ja", "ja"},
        {"japanese", "ja"},    {"日本語", "ja"},          {"ko", "ko"},           {"korean", "ko"},
        {"한국어", "ko"},       {"vi", "vi"},             {"vietnamese", "vi"},   {"tiếng việt", "vi"},
        {"zh", "zh_Hans"},     {"zh_hans", "zh_Hans"},   {"zh_cn", "zh_Hans"},   {"chinese", "zh_Hans"},
        {"simplified chinese", "zh_Hans"}, {"中文", "zh_Hans"}, {"简体中文", "zh_Hans"}, {"zh_hant", "zh_Hant"},
        {"zh_tw", "zh_Hant"},  {"zh_hk", "zh_Hant"},     {"traditional chinese", "zh_Hant"}, {"繁體中文", "zh_Hant"},
    };
    if (const auto it = names.constFind(typed); it != names.constEnd()) return *it;
    // The app's own list writes a name with its script or reading: "日本語 (にほんご)",
    // "中文 (繁體)", "हिंदी, हिन्दी".
    if (typed.contains(u'(')) {
        // The script in brackets has to be read before the name in front: "中文" alone would give
        // zh_Hans even for "中文 (繁體)".
        const QString inner = typed.section(u'(', 1).section(u')', 0, 0).trimmed();
        if (inner == u"繁體" || inner == u"繁体") return QStringLiteral("zh_Hant");
        if (inner == u"简体" || inner == u"簡體") return QStringLiteral("zh_Hans");
        // The part before the bracket holds no bracket, so this call cannot come back here.
        return fromTypedName(typed.section(u'(', 0, 0));
    }
    if (typed.contains(u',')) {
        // The first part that names a language wins; unknown parts are passed over.
        for (const QString& part : typed.split(u',', Qt::SkipEmptyParts))
            if (const QString found = fromTypedName(part); !found.isEmpty()) return found;
        return {};
    }
    // "es_MX", "pt_BR": the language part decides when it is one of the ten.
    const QString head = typed.section(u'_', 0, 0);
    // "es_mx" gives es, and "pt_br" gives an empty string as "pt" is not in the table. An unlisted
    // "zh_" form is left open, since "zh" alone does not tell which script is meant.
    if (head != typed && head != u"zh") return names.value(head);
    return {};
}

QString fromScript(const QString& text) {
    bool han = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Kana settles it at once, even after Chinese characters, because Japanese mixes both:
        // "夕食を" gives ja.
        if ((u >= 0x3040 && u <= 0x30ff)) return QStringLiteral("ja");  // kana
        if (u >= 0xac00 && u <= 0xd7af) return QStringLiteral("ko");
        if (u >= 0x0900 && u <= 0x097f) return QStringLiteral("hi");
        // Only remembered, as kana may still follow. "夕食" without kana ends as zh_Hans.
        if (u >= 0x4e00 && u <= 0x9fff) han = true;
    }
    return han ? QStringLiteral("zh_Hans") : QString();
}

}  // namespace

QString ReplyLanguage::of(const QJsonObject& request, const QString& userText) {
    if (const QString typed = fromTypedName(request.value("language").toString()); !typed.isEmpty()) return typed;
    if (const QString script = fromScript(userText); !script.isEmpty()) return script;
    return QStringLiteral("en");
}

QString ReplyLanguage::pick(const QString& language, const Phrase& phrase) {
    // A code outside the list gets the English text.
    const char16_t* text = language == u"es"        ? phrase.es
                           : language == u"fr"      ? phrase.fr
                           : language == u"hi"      ? phrase.hi
                           : language == u"id"      ? phrase.id
                           : language == u"ja"      ? phrase.ja
                           : language == u"ko"      ? phrase.ko
                           : language == u"vi"      ? phrase.vi
                           : language == u"zh_Hans" ? phrase.zhHans
                           : language == u"zh_Hant" ? phrase.zhHant
                                                    : phrase.en;
    return QString::fromUtf16(text);
}
