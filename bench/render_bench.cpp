// One full render pass into the raster canvas, as a timer tick costs it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "app/rasterleinwand.hpp"
#include "render/bild.hpp"

using namespace sigmora;

namespace {

void durchgang(benchmark::State& state, bool kont, int zeit)
{
    Anzeigezustand z;
    z.kont_modus = kont;
    RasterLeinwand lw;
    lw.schrift.farbe = z.farbe_text;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    // Fill the output as the steps up to `zeit` would have.
    for (int k = 0; k <= zeit; ++k) bild_zeichnen(z, lw, memos, 1, 1, static_cast<std::uint8_t>(k));
    for (auto _ : state) {
        bild_zeichnen(z, lw, memos, 1, 1, static_cast<std::uint8_t>(zeit));
        benchmark::DoNotOptimize(lw.bild().constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(durchgang, kontinuierlich_z0, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(durchgang, kontinuierlich_z55, true, 55)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(durchgang, diskret_z55, false, 55)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
