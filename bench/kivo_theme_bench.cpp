/*
 * Times three small computations behind the interface: reading a text style from a dark theme,
 * changing two fields of a style, and formatting typed amount text. What each one works on is
 * built before its loop, so the loop measures the single call.
 */
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "component/common/comma_text_field/comma_text_field_state.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/theme/text_style_helper.h"

// Pages read theme styles many times per frame; each read builds a small value.
static void BM_ThemeStyleRead(benchmark::State& state) {
    KivoTheme theme(nullptr);
    theme.setMode(KivoTheme::Dark);
    for (auto _ : state) benchmark::DoNotOptimize(theme.bodyMedium());
}
BENCHMARK(BM_ThemeStyleRead);

static void BM_TextStyleOverride(benchmark::State& state) {
    const KivoTextStyle base = ThemeTypography(ThemePalette::light()).bodyLarge();
    TextStyleOverride change;
    change.fontWeight = 600;
    change.letterSpacing = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TextStyleHelper::override(base, change));
}
BENCHMARK(BM_TextStyleOverride);

// The amount field formats on every keystroke.
static void BM_AmountFormat(benchmark::State& state) {
    const QString typed = QStringLiteral("1,234,567.891");
    const AmountSeparators english = AmountSeparators::of(QStringLiteral("en"));
    for (auto _ : state) benchmark::DoNotOptimize(CommaTextFieldState::formatNumber(typed, english));
}
BENCHMARK(BM_AmountFormat);

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QGuiApplication is constructed, so the variable has to
    // be set before that; the run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
