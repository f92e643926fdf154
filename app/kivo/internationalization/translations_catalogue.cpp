/*
 * Builds the table that text lookups read. The texts come either from the tables compiled into the
 * app or from a folder of JSON files, and both ways produce one map per screen. foldScreenMaps
 * merges those in screen order, so a key found on two screens takes its texts from the later one.
 * kTranslationsMap does this once, from the compiled tables.
 */
#include "kivo/internationalization/translations_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "kivo/internationalization/compiled_catalogue.h"
#include "kivo/util/log.h"

namespace {

const QString kLogTag = QStringLiteral("[translations]");

// A failure is logged and gives an empty object: a language file that cannot be read leaves its
// language without texts, and an unreadable catalogue.json gives no screens.
QJsonObject readJsonObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(kLogTag, QStringLiteral("cannot read %1").arg(path));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // After a parse error the document is null, so this one test covers broken JSON as well as
    // valid JSON with an array at the top.
    if (!document.isObject()) {
        logLine(kLogTag, QStringLiteral("%1 is not a JSON object: %2").arg(path, error.errorString()));
        return {};
    }
    return document.object();
}

// The texts of one key in the languages given; textOf(i) is the text in codes[i], none
// where that language has no text, which the lookup then takes from English. An
// explicit "" is kept as stored.
template <class TextOf>
LanguageMap languageEntry(const QStringList& codes, TextOf textOf) {
    LanguageMap entry;
    entry.reserve(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (std::optional<QString> text = textOf(i)) entry.insert(codes[i], std::move(*text));
    }
    return entry;
}

// The compiled-in texts live as long as the program, so a string refers to them in place.
QString staticText(const CompiledText& text) {
    // fromRawData neither copies nor frees the characters, so text in shorter-lived memory would
    // leave the string dangling. The cast relies on QChar being a single UTF-16 unit.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.chars), text.size);
}

}  // namespace

// The order pairs each code with its file's texts in loadScreenMaps; it is not the order of
// FFLocalizations::languages.
const QStringList& TranslationsCatalogueData::languageCodes() {
    static const QStringList codes = {
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("hi"),
        QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("vi"), QStringLiteral("zh_Hans"),
        QStringLiteral("zh_Hant"), QStringLiteral("id")};
    return codes;
}

std::vector<ScreenMapOutline> TranslationsCatalogueData::loadOutline(const QString& folder) {
    const QJsonArray maps = readJsonObject(folder + QStringLiteral("/catalogue.json"))
                                .value(QStringLiteral("maps"))
                                .toArray();
    std::vector<ScreenMapOutline> outline;
    outline.reserve(maps.size());
    for (const QJsonValue& map : maps) {
        ScreenMapOutline screen;
        // A missing member or one of another type reads as an empty string or array, so a
        // malformed entry does not stop the load.
        screen.name = map[QStringLiteral("name")].toString();
        const QJsonArray keys = map[QStringLiteral("keys")].toArray();
        screen.keys.reserve(keys.size());
        for (const QJsonValue& key : keys) screen.keys.append(key.toString());
        outline.push_back(std::move(screen));
    }
    return outline;
}

std::vector<TranslationMap> TranslationsCatalogueData::loadScreenMaps(const QString& folder) {
    std::vector<QJsonObject> languageTexts;
    for (const QString& code : languageCodes()) {
        // Filled in the order of languageCodes(), because the index languageEntry hands to the
        // lookup below is used on both lists.
        languageTexts.push_back(readJsonObject(folder + QStringLiteral("/translations/%1.json").arg(code)));
    }

    std::vector<TranslationMap> screenMaps;
    for (const ScreenMapOutline& screen : loadOutline(folder)) {
        TranslationMap map;
        map.reserve(screen.keys.size());
        for (const QString& key : screen.keys) {
            // A key that no language has still gets an entry, with an empty map, and getText then
            // returns an empty string for it.
            map.insert(key, languageEntry(languageCodes(), [&](qsizetype language) -> std::optional<QString> {
                           const QJsonObject& texts = languageTexts[std::size_t(language)];
                           const auto text = texts.constFind(key);
                           if (text == texts.constEnd()) return std::nullopt;
                           return text->toString();
                       }));
        }
        screenMaps.push_back(std::move(map));
    }
    return screenMaps;
}

std::vector<TranslationMap> TranslationsCatalogueData::loadScreenMaps() {
    const CompiledCatalogue& compiled = compiledCatalogue();
    QStringList codes;
    for (const CompiledText& code : compiled.languages) codes.append(staticText(code));
    const std::size_t languageCount = compiled.languages.size();

    std::vector<TranslationMap> screenMaps;
    screenMaps.reserve(compiled.screens.size());
    for (const CompiledScreen& screen : compiled.screens) {
        TranslationMap map;
        map.reserve(screen.keyCount);
        // The index runs over the key table of the whole catalogue: a screen with firstKey 40 and
        // keyCount 3 takes keys 40, 41 and 42.
        for (int key = screen.firstKey; key < screen.firstKey + screen.keyCount; ++key) {
            // Texts lie key by key, one slot per language: with 10 languages, key 3 owns slots 30
            // to 39, and language 2 is slot 32.
            const CompiledText* texts = &compiled.texts[std::size_t(key) * languageCount];
            map.insert(staticText(compiled.keys[std::size_t(key)]),
                       languageEntry(codes, [&](qsizetype language) -> std::optional<QString> {
                           const CompiledText& text = texts[language];
                           if (!text.chars) return std::nullopt;
                           return staticText(text);
                       }));
        }
        screenMaps.push_back(std::move(map));
    }
    return screenMaps;
}

TranslationMap foldScreenMaps(std::vector<TranslationMap> screenMaps) {
    // The first map serves as the accumulator below, and front() on an empty vector is undefined.
    if (screenMaps.empty()) return {};
    TranslationMap& catalogue = screenMaps.front();
    qsizetype entries = 0;
    // An upper bound, as a key found on several screens is counted once for each.
    for (const TranslationMap& map : screenMaps) entries += map.size();
    catalogue.reserve(entries);  // grown once rather than rehashed on the way
    for (std::size_t i = 1; i < screenMaps.size(); ++i) mergeTranslationMaps(catalogue, screenMaps[i]);
    // The name refers to an element of the vector, not to a local map, so without the move the
    // whole table would be copied into the result.
    return std::move(catalogue);
}

const TranslationMap& kTranslationsMap() {
    // Built on the first call; C++ makes other threads that arrive meanwhile wait until it is
    // complete. Later calls return the same table.
    static const TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps());
    return catalogue;
}
