#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/translations_catalogue.h"

// Building the catalogue from its resources, as the first text lookup does.
static void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps());
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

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
