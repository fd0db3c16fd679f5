/*
 * Computes the output for an input e and an impulse response g as an integral, as a sum over
 * stored samples, or as a sum of n weighted pulses. All three draw on one Faltungspaar, which
 * answers whole positions from the arrays and positions between them from a built-in formula or a
 * straight line. Positions count in samples, five to a unit of time. Time steps outside 0..56 and
 * unknown pulse counts end in a Bereichsfehler.
 */
#include "signals/integral.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "signals/signale.hpp"

namespace sigmora {

namespace {

// Cuts off e and also limits the integration range; the two uses have to agree.
constexpr long letzte_probe_e = 33;

[[noreturn]] void falsche_pulszahl(int n)
{
    throw Bereichsfehler("Bereichsfehler: " + std::to_string(n) +
                         " Impulse gibt es nicht (7, 14, 28 oder 35).");
}

bool ganz(long double x) { return x == std::floor(x); }

long stufe(long double x) { return static_cast<long>(std::floor(x)); }

// Samples 0..letzte joined by straight lines.
long double gerade_verbunden(const Abtastwerte& w, long letzte, long double x)
{
    // The cap keeps w[i + 1] within the samples when x equals letzte. For x = 2.25 the result is
    // w[2] plus a quarter of the step to w[3].
    const long i = std::min(stufe(x), letzte - 1);
    return w[i] + (x - static_cast<long double>(i)) * (w[i + 1] - w[i]);
}

// Other choices have no formula, so their values between samples are interpolated.
bool eingebaut(int wahl) { return wahl >= 1 && wahl <= 6; }

// Nodes and weights of the 10-point Gauss–Legendre rule on [−1, 1], by Newton's method on the
// Legendre polynomial in extended precision.
struct Gaussregel {
    static constexpr int punkte = 10;
    std::array<long double, punkte> knoten{}, gewichte{};

    Gaussregel()
    {
        const long double pi = std::numbers::pi_v<long double>;
        for (int k = 0; k < punkte; ++k) {
            // A close first guess for the k-th root, from the largest downwards, so that Newton's
            // method settles on a different root for each k.
            long double x = std::cos(pi * (k + 0.75L) / (punkte + 0.5L));
            long double ableitung = 0;
            for (int schritt = 0; schritt < 100; ++schritt) {
                long double p0 = 1, p1 = x;
                for (int n = 2; n <= punkte; ++n) {
                    // The three-term recurrence; after the loop p1 holds the polynomial of degree
                    // 10 and p0 the one of degree 9, both needed for the derivative.
                    const long double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                    p0 = p1;
                    p1 = p2;
                }
                ableitung = punkte * (x * p1 - p0) / (x * x - 1);
                const long double dx = p1 / ableitung;
                x -= dx;
                // The cap of 100 rounds ends the loop where long double is too coarse for steps
                // this small.
                if (std::fabs(dx) < 1e-19L) break;
            }
            knoten[static_cast<std::size_t>(k)] = x;
            gewichte[static_cast<std::size_t>(k)] = 2 / ((1 - x * x) * ableitung * ableitung);
        }
    }
};

const Gaussregel& gaussregel()
{
    // Computed on the first call and shared from then on.
    static const Gaussregel regel;
    return regel;
}

// ∫_a^b f(x) dx for an f smooth on [a, b].
template <class F> long double gauss(F f, long double a, long double b)
{
    const Gaussregel& r = gaussregel();
    // Maps [−1, 1] onto [a, b]: for [2, 3] the centre is 2.5 and the half width 0.5. The nodes lie
    // strictly inside, so f is never evaluated at the ends, where it may jump.
    const long double mitte = (a + b) / 2, halb = (b - a) / 2;
    long double s = 0;
    for (int k = 0; k < Gaussregel::punkte; ++k)
        s += r.gewichte[static_cast<std::size_t>(k)] *
             f(mitte + halb * r.knoten[static_cast<std::size_t>(k)]);
    return s * halb;
}

} // namespace

bool pulszahl_gueltig(int n)
{
    return std::find(pulszahlen.begin(), pulszahlen.end(), n) != pulszahlen.end();
}

// Follows the order of pulszahlen and wraps from the last entry to the first.
int naechste_pulszahl(int n)
{
    const auto p = std::find(pulszahlen.begin(), pulszahlen.end(), n);
    if (p == pulszahlen.end()) falsche_pulszahl(n);
    return p + 1 == pulszahlen.end() ? pulszahlen.front() : *(p + 1);
}

long double Faltungspaar::e(long double x) const
{
    // Written as a negation so that NaN also yields 0.
    if (!(x >= 0.0L) || x > static_cast<long double>(letzte_probe_e)) return 0.0L;
    if (ganz(x)) return e_werte[stufe(x)];
    return eingebaut(wahl_e) ? eingang_formel(wahl_e, x)
                             : gerade_verbunden(e_werte, letzte_probe_e, x);
}

long double Faltungspaar::g(long double x) const
{
    constexpr long letzte = anzahl_abtastwerte - 1;
    if (!(x >= 0.0L)) return 0.0L;
    if (ganz(x) && x <= static_cast<long double>(letzte)) return g_werte[stufe(x)];
    // Beyond the last sample a built-in response goes on by its formula, while an own one is 0
    // there. The divisor brings the formula to the scale of the stored samples.
    if (eingebaut(wahl_g)) return eia_formel(wahl_g, x) / g_teiler;
    return x > static_cast<long double>(letzte) ? 0.0L : gerade_verbunden(g_werte, letzte, x);
}

Faltungspaar faltungspaar(int wahl_e, const Abtastwerte& e, int wahl_g, const Abtastwerte& g)
{
    Faltungspaar p{wahl_e, wahl_g, e, g, 1.0L};
    // The samples were divided by the largest raw magnitude, which made that sample ±1.
    if (eingebaut(wahl_g))
        for (long i = 0; i < anzahl_abtastwerte; ++i)
            if (std::fabs(g[i]) == 1.0L) {
                // If the largest raw value was −2.5, its sample is −1 and the divisor becomes 2.5.
                // Without a sample of magnitude 1 the divisor stays 1.
                p.g_teiler = std::fabs(eia_formel(wahl_g, static_cast<long double>(i)));
                break;
            }
    return p;
}

Faltungspaar faltungspaar(int wahl_e, int wahl_g)
{
    Abtastwerte e, g;
    signal_berechnen(wahl_e, e);
    eia_berechnen(wahl_g, g);
    return faltungspaar(wahl_e, e, wahl_g, g);
}

long double faltungsintegral(const Faltungspaar& p, long double t)
{
    // The negated range also refuses NaN.
    if (!(t >= 0.0L && t <= 56.0L))
        throw Bereichsfehler("Bereichsfehler: die Zeit liegt außerhalb von 0..56.");
    // In samples: a(t) = 1/5 · ∫_0^X e(x)·g(X − x) dx with X = 5t; e is 0 beyond x = 33.
    const long double X = 5.0L * t;
    const long double oben = std::min(X, static_cast<long double>(letzte_probe_e));
    if (oben <= 0.0L) return 0.0L;
    std::vector<long double> stellen{0.0L, oben};
    for (long k = 1; k < letzte_probe_e + 1; ++k)
        if (static_cast<long double>(k) < oben) stellen.push_back(static_cast<long double>(k));
    // The integrand can kink or jump where x is whole, through e, or where X − x is whole, through
    // g, and the Gauss rule needs smooth pieces. For t = 0.5, X is 2.5 and the cuts are 0, 0.5, 1,
    // 1.5, 2 and 2.5.
    for (long k = 0; static_cast<long double>(k) < X; ++k)
        if (const long double x = X - static_cast<long double>(k); x > 0.0L && x < oben)
            stellen.push_back(x);
    std::sort(stellen.begin(), stellen.end());
    // For a whole X both sets of cuts coincide, and the duplicates would only add empty pieces.
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    const auto f = [&](long double x) { return p.e(x) * p.g(X - x); };
    long double s = 0.0L;
    for (std::size_t k = 0; k + 1 < stellen.size(); ++k) s += gauss(f, stellen[k], stellen[k + 1]);
    return s / 5.0L;
}

long double faltungssumme_exakt(const Faltungspaar& p, int k)
{
    if (k < 0 || k > 56)
        throw Bereichsfehler("Bereichsfehler: Zeitschritt " + std::to_string(k) +
                             " liegt außerhalb von 0..56.");
    long double a = 0.0L;
    // Reads the arrays directly, without the cutoff in e(), up to index 5·56 + 1 = 281.
    for (int i = 0; i <= k; ++i) a += p.e_werte[5L * i + 1] * p.g_werte[5L * (k - i) + 1];
    return a;
}

Pulssumme pulssumme(const Faltungspaar& p, int n, int z, Faltart art)
{
    if (!pulszahl_gueltig(n)) falsche_pulszahl(n);
    if (z < 0 || z > 56)
        throw Bereichsfehler("Bereichsfehler: Zeitschritt " + std::to_string(z) +
                             " liegt außerhalb von 0..56.");
    Pulssumme s;
    s.n = n;
    // In samples: pulse j at x_j = j·35/n, its values taken δ = 7/n later (one sample for n = 7).
    const long double X = 5.0L * z, delta = 7.0L / n;
    const auto x_von = [n](int j) { return 35.0L * j / n; };
    s.breite = 7.0L / n;
    // The pulses at or before the time: x_j <= X, that is j <= z·n/7.
    const int bis_jetzt = z * n / 7;
    int von = 0, bis = std::min(n - 1, bis_jetzt);
    if (art == Faltart::ohne_umklappen) {
        // Without folding, g's argument x − X must not be negative, so the sum starts at the pulse
        // at X. From z = 7 on von exceeds bis and the sum stays 0.
        von = (z * n + 6) / 7;
        bis = n - 1;
    } else if (art == Faltart::getauscht) {
        // Not capped at n − 1, because j now steps through g; pulse numbers of n or more meet e
        // beyond its last sample and contribute 0.
        bis = bis_jetzt;
    }
    for (int j = von; j <= bis; ++j) {
        const long double x = x_von(j);
        Term t;
        t.j = j;
        // With the roles exchanged, e is read at X − x, which is the position of pulse bis_jetzt −
        // j.
        t.puls = art == Faltart::getauscht ? bis_jetzt - j : j;
        t.tau = x / 5.0L;
        switch (art) {
        case Faltart::gefaltet:
            t.erster = p.e(x + delta);
            t.zweiter = p.g(X - x + delta);
            break;
        case Faltart::ohne_umklappen:
            t.erster = p.e(x + delta);
            t.zweiter = p.g(x - X + delta);
            break;
        case Faltart::getauscht:
            t.erster = p.g(x + delta);
            t.zweiter = p.e(X - x + delta);
            break;
        }
        t.produkt = t.erster * t.zweiter;
        t.beitrag = t.produkt * s.breite; // times 1 exactly for n = 7
        s.summe += t.beitrag;
        s.terme.push_back(t);
    }
    return s;
}

std::array<long double, 57> pulsausgang(const Faltungspaar& p, int n, Faltart art)
{
    std::array<long double, 57> a{};
    for (int z = 0; z <= 56; ++z) a[static_cast<std::size_t>(z)] = pulssumme(p, n, z, art).summe;
    return a;
}

// Entry z belongs to time z in both modes, but the two results differ in general: one integrates
// the curves, the other adds one sample per time step.
std::array<long double, 57> exakter_ausgang(const Faltungspaar& p, bool kont_modus)
{
    std::array<long double, 57> a{};
    for (int z = 0; z <= 56; ++z)
        a[static_cast<std::size_t>(z)] = kont_modus
                                             ? faltungsintegral(p, static_cast<long double>(z))
                                             : faltungssumme_exakt(p, z);
    return a;
}

} // namespace sigmora
