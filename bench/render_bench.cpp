// One full render pass into the raster canvas, as a timer tick costs it, and into a scaled
// image through the painter canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "app/malerleinwand.hpp"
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

// The painter and the canvas belong to the pass; image and state are made beforehand.
void skaliert(benchmark::State& state, double s)
{
    Anzeigezustand z;
    RasterLeinwand vorlauf;
    vorlauf.schrift.farbe = z.farbe_text;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    for (int k = 0; k <= 55; ++k)
        bild_zeichnen(z, vorlauf, memos, 1, 1, static_cast<std::uint8_t>(k));
    QImage bild(static_cast<int>(bild_breite * s + 0.5), static_cast<int>(bild_hoehe * s + 0.5),
                QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&bild);
        MalerLeinwand lw(maler, s);
        lw.schrift.farbe = z.farbe_text;
        bild_zeichnen(z, lw, memos, 1, 1, 55);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(durchgang, kontinuierlich_z0, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(durchgang, kontinuierlich_z55, true, 55)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(durchgang, diskret_z55, false, 55)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skaliert, kontinuierlich_z55_s1_5, 1.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skaliert, kontinuierlich_z55_s2, 2.0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
