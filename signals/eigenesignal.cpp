#include "signals/eigenesignal.hpp"

#include <cmath>

namespace sigmora {

namespace {

// f at sample i, finite, or a Formelfehler that names the time.
long double probe(const Formel& f, long i)
{
    long double v = 0.0L;
    try {
        v = f(zeit_der_probe(i));
    } catch (const Formelfehler& fehler) {
        throw Formelfehler(std::string(fehler.what()) + " bei t = " + zeit_als_text(i) + ".");
    }
    if (!std::isfinite(v))
        throw Formelfehler("Die Formel hat bei t = " + zeit_als_text(i) +
                           " keinen endlichen Wert.");
    return v;
}

long double groesster_betrag(const Abtastwerte& a)
{
    long double m = 0.0L;
    for (long i = 0; i < anzahl_abtastwerte; ++i) m = std::fmax(m, std::fabs(a[i]));
    return m;
}

} // namespace

Eingangsabtastung eingang_abtasten(const Formel& f)
{
    Eingangsabtastung e;
    for (long i = 0; i <= letzte_eingangsprobe; ++i) e.werte[i] = probe(f, i);
    const long double m = groesster_betrag(e.werte);
    if (m > 1.0L) {
        for (long i = 0; i <= letzte_eingangsprobe; ++i) e.werte[i] = e.werte[i] / m;
        e.skaliert = true;
    }
    e.sprung_flag = hat_spruenge(e.werte);
    return e;
}

Abtastwerte antwort_abtasten(const Formel& f)
{
    Abtastwerte g;
    for (long i = 0; i < anzahl_abtastwerte; ++i) g[i] = probe(f, i);
    const long double m = groesster_betrag(g);
    if (m == 0.0L)
        throw Formelfehler("Die Impulsantwort ist überall null; es gibt nichts zu normieren.");
    for (long i = 0; i < anzahl_abtastwerte; ++i) g[i] = g[i] / m;
    return g;
}

bool hat_spruenge(const Abtastwerte& e)
{
    // schritt(i) = e[i] − e[i − 1] for i = 0..34, with e[−1] = 0 and e[34] = 0 (after the input).
    const auto wert = [&](long i) { return i < 0 || i > letzte_eingangsprobe ? 0.0L : e[i]; };
    const auto schritt = [&](long i) { return std::fabs(wert(i) - wert(i - 1)); };
    for (long i = 0; i <= letzte_eingangsprobe + 1; ++i) {
        const long double s = schritt(i);
        if (s >= 0.05L && s > 4.0L * schritt(i - 1) && s > 4.0L * schritt(i + 1)) return true;
    }
    return false;
}

EigenesSignal eigener_eingang(const std::string& formel)
{
    const auto e = eingang_abtasten(Formel(formel));
    return {formel, e.werte, e.sprung_flag, e.skaliert};
}

EigenesSignal eigene_antwort(const std::string& formel)
{
    return {formel, antwort_abtasten(Formel(formel)), false, false};
}

} // namespace sigmora
