#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "kivo/internationalization/translation_map.h"

// One screen's texts as the data files list them: its name and its keys in order.
struct ScreenMapOutline {
    QString name;
    QStringList keys;
};

// The catalogue's data: the screens in order and one text file per language. The app
// holds it compiled in (compiled_catalogue.h, generated from data/ at build time); tests
// and benchmarks may read the data files of a folder instead.
class TranslationsCatalogueData {
public:
    // The ten language codes the data files cover, in the order the catalogue lists them.
    static const QStringList& languageCodes();

    // The screen maps of the compiled-in data.
    static std::vector<TranslationMap> loadScreenMaps();
    // Reads catalogue.json and translations/<code>.json below `folder`; an unreadable or
    // malformed file leaves its part empty and is logged.
    static std::vector<TranslationMap> loadScreenMaps(const QString& folder);
    static std::vector<ScreenMapOutline> loadOutline(const QString& folder);
};

// Folds the screen maps, in order, into the first one, which becomes the catalogue.
TranslationMap foldScreenMaps(std::vector<TranslationMap> screenMaps);

// The process-wide catalogue, built from the compiled-in data on first use and never changed.
const TranslationMap& kTranslationsMap();
