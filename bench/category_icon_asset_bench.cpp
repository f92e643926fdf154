// The lookup of a stored category icon URL's built-in asset, which every icon on
// every list runs: public, percent-encoded, signed and unknown URLs.
#include <QString>
#include <benchmark/benchmark.h>

#include "component/category/category_icon/category_icon_asset.h"

namespace {

const QString kUrls[] = {
    QStringLiteral("https://backend.example/storage/v1/object/public/category-icon-current/Food%20%26%20Drinks/burger.png"),
    QStringLiteral("https://backend.example/storage/v1/object/public/category-icon-current/Health & Personal Care/mental-health.png"),
    QStringLiteral("https://backend.example/storage/v1/object/sign/category-icon-current/General%20Misc/unknown.png?token=abc.def"),
    QStringLiteral("https://backend.example/storage/v1/object/public/Category Icon New/bank (1).png"),
    QStringLiteral("https://backend.example/storage/v1/object/public/category-icon-current/Food & Drinks/pizza.png"),
};

void BM_CategoryIconAsset(benchmark::State& state) {
    (void)categoryIconAsset(kUrls[0]);  // the table is loaded once
    const QString& url = kUrls[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(categoryIconAsset(url));
}
BENCHMARK(BM_CategoryIconAsset)->DenseRange(0, 4);

// The floor: copying the URL into UTF-8, which any lookup by its bytes costs.
void BM_Utf8Floor(benchmark::State& state) {
    const QString& url = kUrls[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(url.toUtf8());
}
BENCHMARK(BM_Utf8Floor)->DenseRange(0, 4);

}  // namespace

BENCHMARK_MAIN();
