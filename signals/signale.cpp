/*
 * Evaluates the built-in responses and inputs from their formulas and hands out copies of the
 * sampled results. The two formula functions take any real x; the two filling functions check the
 * number, build a table of all six signals on their first valid call and copy from it afterwards.
 * Responses are scaled to a largest magnitude of 1 on the way into the table, inputs are stored as
 * the formula gives them.
 */
#include "signals/signale.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace sigmora {

namespace {

[[noreturn]] void ungueltige_nummer(const char* was, int nummer)
{
    throw Bereichsfehler(std::string("Bereichsfehler: ") + was + " Nr. " + std::to_string(nummer) +
                         " gibt es nicht (1..6).");
}

// The steps of the staircase and the square wave last as long as their samples: the sample
// below x decides.
long stufe(long double x) { return static_cast<long>(std::floor(x)); }

long double eia_roh(int nummer, long i) { return eia_formel(nummer, static_cast<long double>(i)); }

long double signal_roh(int nummer, long i)
{
    return eingang_formel(nummer, static_cast<long double>(i));
}

// Two passes, since the divisor is known only after the last sample. Response 3, x·e^(-x/20),
// peaks at x = 20 with about 7.36, so its sample 20 becomes 1 and the others shrink in proportion.
Abtastwerte eia_auswerten(int nummer)
{
    Abtastwerte g;
    long double m = 0.0L;
    for (long i = 0; i < anzahl_abtastwerte; ++i) {
        g[i] = eia_roh(nummer, i);
        m = std::fmax(m, std::fabs(g[i]));
    }
    for (long i = 0; i < anzahl_abtastwerte; ++i) g[i] = g[i] / m;
    return g;
}

} // namespace

long double eia_formel(int nummer, long double x)
{
    switch (nummer) {
    case 1: return std::exp(-x / 40.0L);
    case 2: return std::exp(-x / 20.0L);
    case 3: return x * std::exp(-x / 20.0L);
    case 4: return std::exp(-x / 50.0L) * std::sin(x / 20.0L);
    case 5: return std::exp(-x / 60.0L) * std::sin(x / 10.0L);
    case 6: {
        const long i = stufe(x);
        // The bounds are whole samples: x = 9.9 still gives 1, x = 10 gives 0.667, and from x = 29
        // on the response is 0.
        return i <= 9 ? 1.0L : i <= 19 ? 0.667L : i <= 28 ? 0.333L : 0.0L;
    }
    }
    ungueltige_nummer("Impulsantwort", nummer);
}

long double eingang_formel(int nummer, long double x)
{
    switch (nummer) {
    case 1: return 1.0L;
    case 2: return 1.0L - x / 33.0L;
    case 3: return x / 33.0L;
    case 4: return stufe(x) <= 18 ? 1.0L : -1.0L;
    case 5: return std::sin(std::numbers::pi_v<long double> * (x / 33.0L));
    case 6: return (stufe(x) >= 11 && stufe(x) <= 21) ? 1.0L : 0.5L;
    }
    ungueltige_nummer("Eingangssignal", nummer);
}

void eia_berechnen(int nummer, Abtastwerte& g)
{
    // Checked before the table is touched, so nummer - 1 below is an index from 0 to 5; on failure
    // g keeps its old samples.
    if (nummer < 1 || nummer > 6) ungueltige_nummer("Impulsantwort", nummer);
    // The responses never change: each is evaluated once, and every pass copies it.
    static const std::array<Abtastwerte, 6> antworten = [] {
        std::array<Abtastwerte, 6> a;
        for (int n = 1; n <= 6; ++n) a[static_cast<std::size_t>(n - 1)] = eia_auswerten(n);
        return a;
    }();
    g = antworten[static_cast<std::size_t>(nummer - 1)];
}

bool signal_berechnen(int nummer, Abtastwerte& e)
{
    if (nummer < 1 || nummer > 6) {
        // Unlike eia_berechnen, a wrong number leaves zeros behind, not the previous signal, when
        // the exception goes out.
        e.fuellen(0.0L);
        ungueltige_nummer("Eingangssignal", nummer);
    }
    // As the responses: each input evaluated once (in software on WebAssembly), then copied.
    static const std::array<Abtastwerte, 6> signale = [] {
        std::array<Abtastwerte, 6> a;
        for (int n = 1; n <= 6; ++n) {
            Abtastwerte& s = a[static_cast<std::size_t>(n - 1)];
            s.fuellen(0.0L);
            for (long i = 0; i <= 33; ++i) s[i] = signal_roh(n, i);
        }
        return a;
    }();
    e = signale[static_cast<std::size_t>(nummer - 1)];
    // The sine (5) alone has no sprung_flag.
    return nummer != 5;
}

} // namespace sigmora
