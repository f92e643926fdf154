#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/translations_catalogue.h"

namespace {

const QString kDataFolder = QStringLiteral(DOVRA_SOURCE_DIR "/app/kivo/internationalization/data");

}  // namespace

// Building the catalogue from the compiled-in tables, as the first text lookup does.
static void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps());
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

// The same catalogue read from its data files, the way the app once started.
static void BM_BuildCatalogueFromDataFiles(benchmark::State& state) {
    for (auto _ : state) {
        TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps(kDataFolder));
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_BuildCatalogueFromDataFiles)->Unit(benchmark::kMillisecond);

// Floor: reading and parsing the same data files, with nothing built from them.
static void BM_ParseDataFilesOnly(benchmark::State& state) {
    QStringList paths = {kDataFolder + QStringLiteral("/catalogue.json")};
    for (const QString& code : TranslationsCatalogueData::languageCodes()) {
        paths.append(kDataFolder + QStringLiteral("/translations/%1.json").arg(code));
    }
    for (auto _ : state) {
        for (const QString& path : paths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(QJsonDocument::fromJson(file.readAll()));
        }
    }
}
BENCHMARK(BM_ParseDataFilesOnly)->Unit(benchmark::kMillisecond);

// One lookup by key once the catalogue exists, with the English fallback taken.
static void BM_GetText(benchmark::State& state) {
    const FFLocalizations localizations(FFLocalizations::createLocale(QStringLiteral("ja")));
    const QString key = QStringLiteral("6ojzp4bs");
    localizations.getText(key);
    for (auto _ : state) benchmark::DoNotOptimize(localizations.getText(key));
}
BENCHMARK(BM_GetText);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
