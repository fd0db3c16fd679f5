#include "signals/eigenesignal.hpp"

#include <cmath>

namespace sigmora {

namespace {

// Marks a German template for the English catalogue, as in signals/formel.cpp.
constexpr const char* zu_uebersetzen(const char* deutsch) { return deutsch; }

// The samples 0..letzte of a formula, each finite, within the budget of operations for as many
// samples; otherwise a Formelfehler that names the time.
void abtasten(const Formel& f, long letzte, Abtastwerte& a)
{
    const long budget = formel_schritte_je_probe * (letzte + 1);
    long schritte = 0;
    for (long i = 0; i <= letzte; ++i) {
        long double v = 0.0L;
        try {
            v = f(zeit_der_probe(i), schritte);
        } catch (const Formelfehler& fehler) {
            // The formula knows the time, not the sample; its template has a place for it.
            throw Formelfehler(fehler.vorlage(), {zeit_als_text(i)});
        }
        if (!std::isfinite(v))
            throw Formelfehler(zu_uebersetzen("Die Formel hat bei t = %1 keinen endlichen Wert."),
                               {zeit_als_text(i)});
        // One sample takes at most as many operations as the formula has characters, so the
        // budget is checked after each.
        if (schritte > budget)
            throw Formelfehler(
                zu_uebersetzen("Die Formel braucht zu viele Rechenschritte: mehr als "
                               "%1 für %2 Abtastwerte."),
                {std::to_string(budget), std::to_string(letzte + 1)});
        a[i] = v;
    }
}

long double groesster_betrag(const Abtastwerte& a)
{
    long double m = 0.0L;
    for (long i = 0; i < anzahl_abtastwerte; ++i) m = std::fmax(m, std::fabs(a[i]));
    return m;
}

} // namespace

namespace {

Eingangsabtastung eingang_skalieren(Abtastwerte werte)
{
    Eingangsabtastung e;
    for (long i = 0; i <= letzte_eingangsprobe; ++i) e.werte[i] = werte[i];
    const long double m = groesster_betrag(e.werte);
    if (m > 1.0L) {
        for (long i = 0; i <= letzte_eingangsprobe; ++i) e.werte[i] = e.werte[i] / m;
        e.skaliert = true;
    }
    e.sprung_flag = hat_spruenge(e.werte);
    return e;
}

Abtastwerte antwort_normieren(Abtastwerte g)
{
    const long double m = groesster_betrag(g);
    if (m == 0.0L)
        throw Formelfehler(
            zu_uebersetzen("Die Impulsantwort ist überall null; es gibt nichts zu normieren."));
    for (long i = 0; i < anzahl_abtastwerte; ++i) g[i] = g[i] / m;
    return g;
}

} // namespace

Eingangsabtastung eingang_abtasten(const Formel& f)
{
    Abtastwerte e;
    abtasten(f, letzte_eingangsprobe, e);
    return eingang_skalieren(e);
}

Abtastwerte antwort_abtasten(const Formel& f)
{
    Abtastwerte g;
    abtasten(f, anzahl_abtastwerte - 1, g);
    return antwort_normieren(g);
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

EigenesSignal gezeichneter_eingang(const Abtastwerte& werte)
{
    const auto e = eingang_skalieren(werte);
    return {"", e.werte, e.sprung_flag, e.skaliert};
}

EigenesSignal gezeichnete_antwort(const Abtastwerte& werte)
{
    return {"", antwort_normieren(werte), false, false};
}

} // namespace sigmora
