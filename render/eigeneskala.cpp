#include "render/eigeneskala.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/bild.hpp"
#include "render/leinwandregeln.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/kurvenhoehen.hpp"
#include "signals/signale.hpp"

namespace sigmora {

namespace {

// The built-in pairs keep at least this much between their lowest row and their output.
constexpr int abstand = 30;
// The room below the rows the built-in pairs leave their output, at the median of the 36.
constexpr int raum = 174;
constexpr int groesste_skala = 46;
// Samples a formula gives the built-in signals differ from them in the last bits only.
constexpr long double gleich_bis = 1e-12L;

bool gleich(const Abtastwerte& a, const Abtastwerte& b)
{
    for (long i = 0; i < anzahl_abtastwerte; ++i)
        if (!(std::fabs(a[i] - b[i]) <= gleich_bis)) return false;
    return true;
}

// The built-in number of an own signal with its samples, or 0. The built-in samples are
// computed once: a pass that looks them up must not compute twelve signals.
int eingebaut(const Abtastwerte& werte, bool antwort)
{
    using Satz = std::array<Abtastwerte, 6>;
    static const Satz eingaenge = [] {
        Satz s;
        for (int n = 1; n <= 6; ++n) signal_berechnen(n, s[static_cast<std::size_t>(n - 1)]);
        return s;
    }();
    static const Satz antworten = [] {
        Satz s;
        for (int n = 1; n <= 6; ++n) eia_berechnen(n, s[static_cast<std::size_t>(n - 1)]);
        return s;
    }();
    const Satz& satz = antwort ? antworten : eingaenge;
    for (int n = 1; n <= 6; ++n)
        if (gleich(werte, satz[static_cast<std::size_t>(n - 1)])) return n;
    return 0;
}

// What the room below the rows depends on, whatever their scale.
struct Extreme {
    std::array<long double, 7> zeile_tief{}; // the lowest value of row i's curve, at most 0
    long double mitte_tief = 0.0L; // the lowest of the folded response and of all products
};

Extreme extreme(const Abtastwerte& e, const Abtastwerte& g)
{
    long double g_hoch = 0.0L, g_tief = 0.0L;
    for (long c = 0; c < anzahl_abtastwerte; ++c) {
        g_hoch = std::max(g_hoch, g[c]);
        g_tief = std::min(g_tief, g[c]);
    }
    Extreme x;
    for (std::size_t i = 0; i < x.zeile_tief.size(); ++i) {
        const long double puls = e[5L * static_cast<long>(i) + 1];
        x.zeile_tief[i] = std::min(0.0L, puls >= 0 ? puls * g_tief : puls * g_hoch);
    }
    x.mitte_tief = g_tief;
    for (int z = 0; z <= 56; ++z)
        for (int i = 0; i <= std::min(z, 6); ++i)
            x.mitte_tief = std::min(x.mitte_tief, g[5L * (z - i) + 1] * e[5L * i + 1]);
    return x;
}

Ausgangsbild ausgangsbild(const Extreme& x, int eingang)
{
    // The rows of the left view: labels a cell below each zero line, curves below by their
    // lowest value, with the pen; the middle picture of the right view likewise.
    int unten = std::max(415 + zellhoehe, pixel_y(410, eingang, x.mitte_tief) + 3);
    for (std::size_t i = 0; i < x.zeile_tief.size(); ++i) {
        const int y = plus(220, mal(static_cast<int>(i), plus(eingang, 5)));
        unten = std::max({unten, y + 5 + zellhoehe, pixel_y(y, eingang, x.zeile_tief[i]) + 3});
    }
    return {unten + 4 + abstand, ausgang_unten};
}

} // namespace

Ausgangsbild ausgangsbild_eigen(const Abtastwerte& e, const Abtastwerte& g, int eingang)
{
    return ausgangsbild(extreme(e, g), eingang);
}

namespace {

Skalen berechnen(const Abtastwerte& e, const Abtastwerte& g, Paar wahl)
{
    const int n_e = wahl.e == wahl_eigen ? eingebaut(e, false) : wahl.e;
    const int n_g = wahl.g == wahl_eigen ? eingebaut(g, true) : wahl.g;
    if (n_e != 0 && n_g != 0) {
        const Paar gleiches{n_g, n_e};
        const int s = tabelle_lesen(skala_tabelle, gleiches);
        return {s, s, tabelle_lesen(nulllinie_tabelle, gleiches)};
    }

    const Extreme x = extreme(e, g);
    int eingang = groesste_skala;
    while (eingang > 1 && ausgang_unten - ausgangsbild(x, eingang).oben < raum) --eingang;
    const Ausgangsbild bild = ausgangsbild(x, eingang);

    long double hoch = 0.0L, tief = 0.0L, betraege = 0.0L;
    for (int k = 0; k <= 56; ++k) {
        const long double a = faltungssumme(g, e, k);
        hoch = std::max(hoch, a);
        tief = std::min(tief, a);
        long double summe = 0.0L;
        for (int i = 0; i <= std::min(k, 6); ++i)
            summe += std::fabs(g[5L * (k - i) + 1] * e[5L * i + 1]);
        betraege = std::max(betraege, summe);
    }
    // Where the contributions cancel to rounding, what is left is no picture of the output.
    if (!(hoch - tief > 1e-12L * betraege)) return {eingang, eingang, ausgang_unten};
    // The largest scale at which the highest value and the output's name stay in the picture;
    // the zero line follows the lowest value.
    const int hoehe = bild.unten - bild.oben;
    long double schaetzung = std::floor(static_cast<long double>(hoehe) / (hoch - tief));
    if (tief < 0.0L)
        schaetzung = std::min(schaetzung, std::floor(static_cast<long double>(hoehe - 22) / -tief));
    int ausgang = static_cast<int>(std::clamp(schaetzung, 1.0L, 1e6L));
    const auto passt = [&](int s) {
        const int y_a = plus(ausgang_unten, gerundet(s, tief));
        return pixel_y(y_a, s, hoch) >= bild.oben && y_a - 22 >= bild.oben;
    };
    while (ausgang > 1 && !passt(ausgang)) --ausgang;
    return {eingang, ausgang, plus(ausgang_unten, gerundet(ausgang, tief))};
}

} // namespace

Skalen skalen_fuer(const Abtastwerte& e, const Abtastwerte& g, Paar wahl)
{
    return berechnen(e, g, wahl);
}

} // namespace sigmora
