#include "translations_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kivo/util/log.h"

namespace {

const QString kLogTag = QStringLiteral("[translations]");

QJsonObject readJsonObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(kLogTag, QStringLiteral("cannot read %1").arg(path));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        logLine(kLogTag, QStringLiteral("%1 is not a JSON object: %2").arg(path, error.errorString()));
        return {};
    }
    return document.object();
}

}  // namespace

QString TranslationsCatalogueData::resourceFolder() {
    return QStringLiteral(":/qt/qml/Dovra/kivo/internationalization/data");
}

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
        screen.name = map[QStringLiteral("name")].toString();
        const QJsonArray keys = map[QStringLiteral("keys")].toArray();
        screen.keys.reserve(keys.size());
        for (const QJsonValue& key : keys) screen.keys.append(key.toString());
        outline.push_back(std::move(screen));
    }
    return outline;
}

std::vector<TranslationMap> TranslationsCatalogueData::loadScreenMaps(const QString& folder) {
    struct LanguageTexts {
        QString code;
        QJsonObject texts;
    };
    std::vector<LanguageTexts> languages;
    for (const QString& code : languageCodes()) {
        languages.push_back({code, readJsonObject(folder + QStringLiteral("/translations/%1.json").arg(code))});
    }

    std::vector<TranslationMap> screenMaps;
    for (const ScreenMapOutline& screen : loadOutline(folder)) {
        TranslationMap map;
        map.reserve(screen.keys.size());
        for (const QString& key : screen.keys) {
            LanguageMap entry;
            entry.reserve(int(languages.size()));
            for (const LanguageTexts& language : languages) {
                const auto text = language.texts.constFind(key);
                // A key missing from a language's file has no text in that language, so
                // the lookup falls back to English; an explicit "" is kept as stored.
                if (text != language.texts.constEnd()) entry.insert(language.code, text->toString());
            }
            map.insert(key, std::move(entry));
        }
        screenMaps.push_back(std::move(map));
    }
    return screenMaps;
}

TranslationMap foldScreenMaps(std::vector<TranslationMap> screenMaps) {
    if (screenMaps.empty()) return {};
    TranslationMap& catalogue = screenMaps.front();
    for (std::size_t i = 1; i < screenMaps.size(); ++i) mergeTranslationMaps(catalogue, screenMaps[i]);
    return std::move(catalogue);
}

const TranslationMap& kTranslationsMap() {
    static const TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps());
    return catalogue;
}
