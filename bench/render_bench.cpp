// Time steps on the kept background of the raster canvas and of the scaled picture, whole
// passes, the real window's tick and click; the GIF encoder alone; whole exports of all 56
// steps. A benchmark that draws the same state again and again says so in its name.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "app/bildexport.hpp"
#include "app/form1.hpp"
#include "app/malerleinwand.hpp"
#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "export/gifkodierer.hpp"
#include "export/kommandozeile.hpp"
#include "render/behaltenerdurchgang.hpp"
#include "render/bild.hpp"
#include "tests/support/testdialoge.hpp"
#include "tests/support/zeilenmemo.hpp"

using namespace sigmora;

namespace {

// The window's canvas, its kept pass and state after stepping from 0 to `zeit`, set up
// outside the timing.
struct Vorlauf {
    Anzeigezustand z;
    RasterLeinwand lw;
    BehaltenerDurchgang behalten;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    Vorlauf(bool kont, int zeit)
    {
        z.kont_modus = kont;
        lw.schrift.farbe = z.farben.text;
        for (int k = 0; k <= zeit; ++k) schritt(k);
    }
    void schritt(int k)
    {
        behalten.zeichnen(z, lw, lw, memos, {1, 1}, static_cast<std::uint8_t>(k));
    }
};

// The steps of the animation in turn, 0 to 55 and over the end to 0 again, each drawn on the
// kept background of the one before, as the handlers run them. Nothing remembers a step, so
// each is drawn as the first time. Kalt: between two ticks other programs have run, so the
// caches and address translations hold nothing of the picture (evicted outside the timing).
void zeitschritt(benchmark::State& state, bool kont, bool kalt)
{
    Vorlauf v(kont, 0);
    std::vector<std::uint64_t> anderes(kalt ? 64u << 20 >> 3 : 0); // beyond the last-level cache
    int zeit = 0;
    for (auto _ : state) {
        if (kalt) {
            state.PauseTiming();
            for (std::size_t i = 0; i < anderes.size(); i += 8) anderes[i] += i;
            benchmark::DoNotOptimize(anderes.data());
            state.ResumeTiming();
        }
        zeit = zeit >= 55 ? 0 : zeit + 1;
        v.schritt(zeit);
        benchmark::DoNotOptimize(v.lw.pixel());
    }
}

// 56 window-sized frames in ten colours, changing as the steps do: a response moving right,
// the time marker, the output growing, a grid and a control column that stay.
const std::vector<std::vector<std::uint32_t>>& gif_bilder()
{
    static const auto bilder = [] {
        constexpr int b = fenster_breite, h = bereich_hoehe;
        const std::uint32_t farbe[] = {0xFF000000, 0xFFFFFFFF, 0xFF505050, 0xFF00FFFF, 0xFFFFFF00,
                                       0xFFFF00FF, 0xFF303030, 0xFF0000FF, 0xFFC0C0C0, 0xFF00FF00};
        std::vector<std::vector<std::uint32_t>> v;
        for (int k = 0; k < 56; ++k) {
            std::vector<std::uint32_t> p(static_cast<std::size_t>(b) * h, farbe[0]);
            auto setzen = [&](int x, int y, int c) {
                if (x >= 0 && x < b && y >= 0 && y < h)
                    p[static_cast<std::size_t>(y) * b + x] = farbe[c];
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < b; ++x) {
                    if (x >= szene_breite)
                        setzen(x, y, (x / 7 + y / 11) % 13 == 0 ? 1 : 6);
                    else if (x % 50 == 0 || y % 40 == 0)
                        setzen(x, y, 2);
                }
            for (int x = 0; x < szene_breite; ++x) {
                setzen(x, 150 - static_cast<int>(60 * std::sin(x / 45.0)), 3);
                const int verschoben = x - 35 - 5 * k;
                if (verschoben >= 0)
                    setzen(x, 350 - static_cast<int>(120 * std::exp(-verschoben / 60.0)), 4);
                if (x < 35 + 5 * k) setzen(x, 600 - static_cast<int>(80 * std::sin(x / 90.0)), 1);
            }
            for (int y = 100; y < 680; ++y) setzen(35 + 5 * k, y, 5), setzen(630 + 5 * k, y, 5);
            for (int i = 0; i <= std::min(k, 6); ++i)
                for (int y = 420; y < 420 + 10 * i; ++y) setzen(60 + 40 * i, y, 7 + i % 3);
            v.push_back(std::move(p));
        }
        return v;
    }();
    return bilder;
}

void gif_56_bilder(benchmark::State& state)
{
    const auto& bilder = gif_bilder();
    std::size_t groesse = 0;
    for (auto _ : state) {
        GifKodierer gif(200);
        for (const auto& b : bilder)
            gif.bild_hinzufuegen(fenster_breite, bereich_hoehe, b.data(), fenster_breite);
        const auto datei = gif.abschliessen();
        groesse = datei.size();
        benchmark::DoNotOptimize(datei.data());
    }
    state.counters["Bytes"] = static_cast<double>(groesse);
}

// A whole pass, the same state each time, as after a change of pair or mode (step 0) or with
// all rows and outputs (step 55).
void voller_durchgang_wiederholt(benchmark::State& state, bool kont, int zeit)
{
    Vorlauf v(kont, zeit);
    for (auto _ : state) {
        bild_zeichnen(v.z, v.lw, v.memos, {1, 1}, static_cast<std::uint8_t>(zeit));
        benchmark::DoNotOptimize(v.lw.pixel());
    }
}

// The window on its screen, shown with its first picture drawn.
struct Fenster {
    Testdialoge dialoge;
    TForm1 f;
    explicit Fenster(const Bildschirmdaten& schirm = {1024, 768, 96}) : f(dialoge, schirm)
    {
        f.show();
        QCoreApplication::processEvents();
    }
};

// One animation tick of the real window: the handler, the pass and the repaint it asks for,
// through all steps in turn and over the end.
void fenster_tick(benchmark::State& state)
{
    Fenster w;
    TForm1& f = w.f;
    for (auto _ : state) {
        f.Zeitschritt();
        QCoreApplication::processEvents(); // the repaint the tick asked for
    }
}

// The window's tick in the first round of each pair, as a student meets a pair: the 36 pairs
// in turn, each newly chosen (outside the timing) and its 55 steps drawn for the first time.
void fenster_tick_erste_runde(benchmark::State& state)
{
    Fenster w;
    TForm1& f = w.f;
    auto* eia = f.findChild<QAbstractButton*>("B_eia");
    auto* uein = f.findChild<QAbstractButton*>("B_uein");
    int schritte = 0, paare = 0;
    for (auto _ : state) {
        f.Zeitschritt();
        QCoreApplication::processEvents();
        if (++schritte == 55) {
            state.PauseTiming();
            schritte = 0;
            (++paare % 6 == 0 ? uein : eia)->click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}

// A click on "Neue Zeit" until its picture is on the display: the mouse events, the handler,
// the pass, the repaint and the flush, through all steps in turn and over the end. Under xvfb-run
// with QT_QPA_PLATFORM=xcb the flush goes to the X server; offscreen it ends in memory.
void klick_bis_bild(benchmark::State& state)
{
    Fenster w;
    TForm1& f = w.f;
    auto* knopf = f.findChild<QWidget*>("B_einzel");
    const QPointF mitte = QRectF(knopf->rect()).center();
    const QPointF global = knopf->mapToGlobal(mitte);
    auto klick = [&] {
        QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(knopf, &druck);
        QApplication::sendEvent(knopf, &los);
        QCoreApplication::processEvents(); // the repaint the click asked for, flushed
    };
    for (auto _ : state) klick();
}

// A whole pass at scale s, the same state each time: the painter and the canvas belong to the
// pass; image and state are made beforehand.
void skaliert_wiederholt(benchmark::State& state, double s)
{
    Anzeigezustand z;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    verlauf_berechnen(z, 55);
    QImage bild(static_cast<int>(bild_breite * s + 0.5), static_cast<int>(bild_hoehe * s + 0.5),
                QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&bild);
        MalerLeinwand lw(maler, s);
        lw.schrift.farbe = z.farben.text;
        bild_zeichnen(z, lw, memos, {1, 1}, 55);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// A time step at scale s as the window's handlers run it: on the kept background, the steps
// 0 to 55 in turn and over the end.
void skalierter_schritt(benchmark::State& state, double s)
{
    Anzeigezustand z;
    RasterLeinwand stand;
    stand.schrift.farbe = z.farben.text;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    SkaliertesBild bild;
    bild.zeichnen(s, z, memos, stand, &stand, {1, 1}, 0);
    int zeit = 0;
    for (auto _ : state) {
        zeit = zeit >= 55 ? 0 : zeit + 1;
        bild.zeichnen(s, z, memos, stand, &stand, {1, 1}, static_cast<std::uint8_t>(zeit));
        benchmark::DoNotOptimize(bild.bild().constBits());
    }
}

// The window's tick in full screen at 1920×1080 (scale 1080/715), as fenster_tick at scale 1.
void fenster_tick_vollbild(benchmark::State& state)
{
    Fenster w({1920, 1080, 96});
    TForm1& f = w.f;
    f.vollbild_umschalten();
    QCoreApplication::processEvents();
    // Offscreen the screen may be smaller; the window is made the size a 1920×1080 one is.
    f.setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        f.Zeitschritt();
        QCoreApplication::processEvents();
    }
    state.counters["Massstab"] = f.massstab();
}

// The whole export as the command line runs it, file written included.
void export_alle_schritte(benchmark::State& state, Exportformat format, double s)
{
    Exportauftrag a;
    a.format = format;
    a.datei = format == Exportformat::gif ? "/tmp/sigmora_bench.gif" : "/tmp/sigmora_bench.pdf";
    a.alle_zeiten = true;
    a.skala = s;
    a.ersetzen = true;
    for (auto _ : state) exportieren(a);
    std::filesystem::remove(a.datei);
}

} // namespace

BENCHMARK(gif_56_bilder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(zeitschritt, kontinuierlich, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zeitschritt, diskret, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zeitschritt, kontinuierlich_kalt, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voller_durchgang_wiederholt, kontinuierlich_z0, true, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voller_durchgang_wiederholt, kontinuierlich_z55, true, 55)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voller_durchgang_wiederholt, diskret_z55, false, 55)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(fenster_tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(fenster_tick_erste_runde)->Unit(benchmark::kMicrosecond);
BENCHMARK(klick_bis_bild)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skaliert_wiederholt, kontinuierlich_z55_s1_5, 1.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skaliert_wiederholt, kontinuierlich_z55_s2, 2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skaliert_wiederholt, kontinuierlich_z55_s1_51, 1080.0 / 715.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skalierter_schritt, kontinuierlich_s1_51, 1080.0 / 715.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(skalierter_schritt, kontinuierlich_s2, 2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(fenster_tick_vollbild)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(export_alle_schritte, gif_s1, Exportformat::gif, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(export_alle_schritte, gif_s2, Exportformat::gif, 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(export_alle_schritte, pdf_s1, Exportformat::pdf, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(export_alle_schritte, pdf_s2, Exportformat::pdf, 2.0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
