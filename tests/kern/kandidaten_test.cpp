// The true output and the named errors' outputs, each against its own formula evaluated here
// from the signals' definitions, not from the program's samples; and which candidates a
// vote may show.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/bild.hpp"
#include "signals/kandidaten.hpp"
#include "signals/signale.hpp"

using namespace sigmora;

namespace {

// The six responses and inputs as their definitions give them, sample i at time i/5.
long double g_roh(int n, long i)
{
    const long double x = static_cast<long double>(i);
    switch (n) {
    case 1: return std::exp(-x / 40);
    case 2: return std::exp(-x / 20);
    case 3: return x * std::exp(-x / 20);
    case 4: return std::exp(-x / 50) * std::sin(x / 20);
    case 5: return std::exp(-x / 60) * std::sin(x / 10);
    default: return i <= 9 ? 1.0L : i <= 19 ? 0.667L : i <= 28 ? 0.333L : 0.0L;
    }
}

long double g_wert(int n, long i)
{
    long double m = 0;
    for (long j = 0; j < 282; ++j) m = std::max(m, std::fabs(g_roh(n, j)));
    return g_roh(n, i) / m;
}

long double e_wert(int n, long i)
{
    if (i > 33) return 0;
    const long double x = static_cast<long double>(i);
    switch (n) {
    case 1: return 1;
    case 2: return 1 - x / 33;
    case 3: return x / 33;
    case 4: return i <= 18 ? 1 : -1;
    case 5: return std::sin(std::numbers::pi_v<long double> * (x / 33));
    default: return i >= 11 && i <= 21 ? 1 : 0.5L;
    }
}

// The response at age m steps and the input's pulse at step i, as the views sample them.
long double g_alter(int n, int m) { return m < 0 || m > 56 ? 0 : g_wert(n, 5 * m + 1); }
long double puls(int n, int i) { return i < 0 || i > 6 ? 0 : e_wert(n, 5 * i + 1); }

// a(t) = Σ_τ e(τ)·g(t − τ) and each error's formula, summed over τ = 0..6.
long double erwartet(Fehlerart f, int gn, int en, int k)
{
    long double s = 0;
    for (int tau = 0; tau <= 6; ++tau) {
        switch (f) {
        case Fehlerart::keiner: s += puls(en, tau) * g_alter(gn, k - tau); break;
        case Fehlerart::nicht_umgeklappt: s += puls(en, tau) * g_alter(gn, tau - k); break;
        case Fehlerart::falsch_verschoben: s += puls(en, tau) * g_alter(gn, k + tau); break;
        case Fehlerart::ungewichtet:
            s += (puls(en, tau) != 0 ? 1 : 0) * g_alter(gn, k - tau);
            break;
        case Fehlerart::falsche_laenge:
            // The input's pulses reach to τ = 6 for every built-in input.
            s += k <= 6 ? puls(en, tau) * g_alter(gn, k - tau) : 0;
            break;
        case Fehlerart::punktprodukt: break;
        }
    }
    if (f == Fehlerart::punktprodukt) s = e_wert(en, 5 * k + 1) * g_wert(gn, 5 * k + 1);
    return s;
}

constexpr Paar paare[] = {{1, 1}, {2, 4}, {3, 5}, {4, 2}, {5, 6}, {6, 3}, {6, 6}, {5, 4}};

} // namespace

TEST(Kandidaten, JederFehlerIstSeineFormel)
{
    for (const Paar p : paare) {
        Abtastwerte g, e;
        eia_berechnen(p.g, g);
        signal_berechnen(p.e, e);
        for (Fehlerart f :
             {Fehlerart::keiner, Fehlerart::nicht_umgeklappt, Fehlerart::falsch_verschoben,
              Fehlerart::punktprodukt, Fehlerart::ungewichtet, Fehlerart::falsche_laenge}) {
            const Verlauf v = fehlerverlauf(f, g, e);
            for (int k = 0; k < verlauf_schritte; ++k)
                ASSERT_NEAR(static_cast<double>(v[k]),
                            static_cast<double>(erwartet(f, p.g, p.e, k)), 1e-12)
                    << "g" << p.g << " e" << p.e << " Fehler " << static_cast<int>(f) << " k " << k;
        }
    }
}

TEST(Kandidaten, WahrerVerlaufIstDerDerSzene)
{
    // The scene's a[k] and the candidates' truth are the same numbers, bit for bit.
    Abtastwerte g, e;
    eia_berechnen(3, g);
    signal_berechnen(6, e);
    const Verlauf v = fehlerverlauf(Fehlerart::keiner, g, e);
    Anzeigezustand z;
    z.wahl_g = 3;
    z.wahl_e = 6;
    verlauf_berechnen(z, 55);
    for (int k = 0; k < verlauf_schritte; ++k) EXPECT_EQ(v[k], z.ausgang_werte[k]) << k;
}

TEST(Kandidaten, NurSichtbarVerschiedeneBleiben)
{
    // Two pixels apart at one step is within the pen; three is a visible difference.
    Verlauf a{}, b{};
    a[10] = 1.0L, b[10] = 1.0L + 2.0L / 34;
    EXPECT_FALSE(sichtbar_verschieden(a, b, 34));
    b[10] = 1.0L + 3.0L / 34;
    EXPECT_TRUE(sichtbar_verschieden(a, b, 34));

    for (const Paar p : paare) {
        Abtastwerte g, e;
        eia_berechnen(p.g, g);
        signal_berechnen(p.e, e);
        const int skala = tabelle_lesen(skala_tabelle, p);
        const auto k = kandidaten(g, e, skala);
        ASSERT_FALSE(k.empty());
        EXPECT_EQ(k.front().fehler, Fehlerart::keiner);
        for (std::size_t i = 0; i < k.size(); ++i)
            for (std::size_t j = i + 1; j < k.size(); ++j)
                EXPECT_TRUE(sichtbar_verschieden(k[i].werte, k[j].werte, skala))
                    << "g" << p.g << " e" << p.e << ": " << i << " und " << j;
        // A rectangle of height 1 weights every pulse by 1: the unweighted sum is the truth.
        const bool ungewichtet_da = std::any_of(k.begin(), k.end(), [](const Kandidat& c) {
            return c.fehler == Fehlerart::ungewichtet;
        });
        EXPECT_EQ(ungewichtet_da, p.e != 1) << "g" << p.g << " e" << p.e;
    }
}
