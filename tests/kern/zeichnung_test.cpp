// Drawn strokes onto the sample grid: shaking smoothed, drawn jumps kept, parts redrawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "signals/eigenesignal.hpp"
#include "signals/zeichnung.hpp"

using namespace sigmora;

namespace {

// A stroke as a hand gives it: a point every `schritt` samples from x = a to x = b (either way)
// along f, and a shake of ±zittern alternating from point to point.
std::vector<Strichpunkt> strich(long double a, long double b, long double schritt,
                                const std::function<long double(long double)>& f,
                                long double zittern = 0.0L)
{
    std::vector<Strichpunkt> s;
    const long double richtung = b >= a ? 1.0L : -1.0L;
    int n = 0;
    for (long double x = a; richtung * (b - x) >= -1e-12L; x += richtung * schritt, ++n)
        s.push_back({x, f(x) + (n % 2 == 0 ? zittern : -zittern)});
    return s;
}

std::vector<Strichpunkt> verbunden(std::vector<Strichpunkt> a, const std::vector<Strichpunkt>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Zeichnung, StricheAufDemRaster)
{
    const auto konstant = [](long double v) { return [v](long double) { return v; }; };
    const auto stufe = verbunden(verbunden(strich(0, 10, 0.5L, konstant(0)),
                                           strich(0, 0, 1, konstant(0.4L))), // up at x = 10 …
                                 strich(10, 20, 0.5L, konstant(0.8L)));
    // … drawn as points straight above each other, then on at 0.8.
    auto senkrecht = stufe;
    for (auto& p : senkrecht)
        if (p.x == 0 && p.wert == 0.4L) p.x = 10;
    const struct {
        const char* fall;
        std::vector<Strichpunkt> strich;
        long von, bis;
        // The changed samples lie within `toleranz` of erwartet(i), the ends of a run (each end
        // of the stroke, each side of a jump) within the shake; the others stay 0.25.
        std::function<long double(long)> erwartet;
        long double toleranz;
        long geaendert_von, geaendert_bis;
        std::vector<long> raender = {};
        long double zittern = 0.0L;
    } faelle[] = {
        {"zitternde Waagerechte",
         strich(0, 33, 1, konstant(0.5L), 0.04L),
         0,
         33,
         [](long) { return 0.5L; },
         1e-12L,
         0,
         33,
         {0, 33},
         0.04L},
        {"Stufe bleibt scharf", senkrecht, 0, 33, [](long i) { return i < 10 ? 0.0L : 0.8L; },
         1e-18L, 0, 20},
        {"zitternde Stufe: Sprung bleibt, Zittern geglättet",
         [&] {
             auto s = verbunden(strich(0, 9, 1, konstant(0), 0.03L),
                                strich(10, 20, 1, konstant(0.8L), 0.03L));
             return s;
         }(),
         0,
         33,
         [](long i) { return i < 10 ? 0.0L : 0.8L; },
         1e-12L,
         0,
         20,
         {0, 9, 10, 20},
         0.03L},
        {"vom ersten Pixel an", strich(0.3L, 5, 0.5L, konstant(0.7L)), 0, 33,
         [](long) { return 0.7L; }, 1e-18L, 0, 5},
        {"Teil neu: nur 5..8", strich(5, 8, 0.25L, konstant(-0.5L)), 0, 281,
         [](long) { return -0.5L; }, 1e-18L, 5, 8},
        {"von rechts nach links", strich(30, 12.6L, 0.5L, [](long double x) { return x / 40; }), 0,
         281, [](long i) { return static_cast<long double>(i) / 40; }, 1e-18L, 13, 30},
        {"schnelle Rampe ohne Sprung", strich(0, 6, 1, [](long double x) { return x * 0.15L; }), 0,
         33, [](long i) { return static_cast<long double>(i) * 0.15L; }, 1e-18L, 0, 6},
        {"über die Grenzen: gekappt und nur bis 33", strich(30, 40, 0.5L, konstant(3)), 0, 33,
         [](long) { return zeichnung_grenze; }, 1e-18L, 30, 33},
        {"ein Tipp setzt den nächsten Abtastwert",
         {{7.4L, 0.6L}},
         0,
         33,
         [](long) { return 0.6L; },
         1e-18L,
         7,
         7},
    };
    for (const auto& f : faelle) {
        Abtastwerte w;
        w.fuellen(0.25L);
        strich_uebernehmen(f.strich, f.von, f.bis, w);
        for (long i = 0; i < anzahl_abtastwerte; ++i) {
            if (i < f.geaendert_von || i > f.geaendert_bis) {
                EXPECT_EQ(w[i], 0.25L) << f.fall << " i=" << i;
                continue;
            }
            const bool rand = std::find(f.raender.begin(), f.raender.end(), i) != f.raender.end();
            EXPECT_NEAR(static_cast<double>(w[i]), static_cast<double>(f.erwartet(i)),
                        static_cast<double>((rand ? f.zittern : 0.0L) + f.toleranz))
                << f.fall << " i=" << i;
        }
    }
}

TEST(Zeichnung, GezeichneteSignaleNachDenRegelnDerFormeln)
{
    // A drawn input: zero after 33, scaled where it leaves −1..1, jumps from its samples.
    Abtastwerte w;
    for (long i = 0; i < anzahl_abtastwerte; ++i) w[i] = i <= 20 ? 0.6L : 0.3L;
    const EigenesSignal e = gezeichneter_eingang(w);
    EXPECT_TRUE(e.formel.empty());
    EXPECT_EQ(e.werte[33], 0.3L);
    EXPECT_EQ(e.werte[34], 0.0L);
    EXPECT_FALSE(e.skaliert);
    EXPECT_TRUE(e.sprung_flag);
    w[5] = 1.2L;
    const EigenesSignal skaliert = gezeichneter_eingang(w);
    EXPECT_TRUE(skaliert.skaliert);
    EXPECT_EQ(skaliert.werte[5], 1.0L);
    EXPECT_EQ(skaliert.werte[0], 0.5L);

    // A drawn response is normalised; one that is zero everywhere is refused.
    const EigenesSignal g = gezeichnete_antwort(w);
    EXPECT_EQ(g.werte[5], 1.0L);
    EXPECT_EQ(g.werte[100], 0.25L);
    Abtastwerte null;
    EXPECT_THROW(gezeichnete_antwort(null), Formelfehler);
}
