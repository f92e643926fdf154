#include <benchmark/benchmark.h>

#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"

// One frame of the commitment page's water (both waves and the crest, 101 samples
// each across the 200-pixel circle) is rebuilt on every frame while the waves loop:
// it must stay under 30 µs.

static void BM_WaterFrame(benchmark::State& state) {
    double phase = 0;
    for (auto _ : state) {
        phase += 1.0 / 144;  // the wave's phase moves on a display frame
        if (phase >= 1) phase -= 1;
        WaterFrame frame = waterFrame({200, 200}, 0.6, phase);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_WaterFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
