#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "translation_map.h"

// One screen's texts as the data files list them: its name and its keys in order.
struct ScreenMapOutline {
    QString name;
    QStringList keys;
};

// The catalogue's data as stored: the screens in order and one text file per language.
// Lives in the app's resources; tests and benchmarks may point at another folder.
class TranslationsCatalogueData {
public:
    static QString resourceFolder();

    // The ten language codes the data files cover, in the order the catalogue lists them.
    static const QStringList& languageCodes();

    // Reads catalogue.json and translations/<code>.json below `folder`; an unreadable or
    // malformed file leaves its part empty and is logged.
    static std::vector<TranslationMap> loadScreenMaps(const QString& folder = resourceFolder());
    static std::vector<ScreenMapOutline> loadOutline(const QString& folder = resourceFolder());
};

// Folds the screen maps, in order, into the first one, which becomes the catalogue.
TranslationMap foldScreenMaps(std::vector<TranslationMap> screenMaps);

// The process-wide catalogue, built from the resources on first use and never changed.
const TranslationMap& kTranslationsMap();
