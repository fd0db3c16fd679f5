// The controller's actions of the linked terms, the fold and the finer pulses.
#include "steuerung/steuerung.hpp"

#include "render/bild.hpp"
#include "render/terme.hpp"

namespace sigmora {

Wirkung Steuerung::term_setzen(std::optional<int> puls)
{
    if (!zeitwahl_moeglich()) return {};
    if (puls && (*puls < 0 || *puls >= z.terme.pulse)) puls.reset();
    if (puls == z.terme.term) return {};
    z.terme.term = puls;
    return zeichnen();
}

Wirkung Steuerung::term_weiter(int schritt)
{
    if (!zeitwahl_moeglich()) return {};
    const int n = z.terme.pulse;
    // None stands before the first and after the last: one key walks all and ends without.
    const int jetzt = z.terme.term ? *z.terme.term : (schritt > 0 ? -1 : n);
    const int neu = jetzt + (schritt > 0 ? 1 : -1);
    return term_setzen(neu < 0 || neu >= n ? std::nullopt : std::optional<int>(neu));
}

Wirkung Steuerung::feiner()
{
    if (!zeitwahl_moeglich() || !z.kont_modus) return {};
    return pulse_setzen(naechste_pulszahl(z.terme.pulse));
}

Wirkung Steuerung::pulse_setzen(int n)
{
    if (!pulszahl_gueltig(n) || n == z.terme.pulse) return {};
    if (!z.kont_modus && n != pulse_normal) return {};
    // The highlighted term stays at its time: pulse i of 7 is pulse 2i of 14.
    if (z.terme.term) z.terme.term = *z.terme.term * n / z.terme.pulse;
    z.terme.pulse = n;
    // The output so far as these pulses give it.
    verlauf_berechnen(z, z.zeitindex);
    return zeichnen();
}

Wirkung Steuerung::ohne_umklappen_umschalten()
{
    if (!zeitwahl_moeglich()) return {};
    z.terme.ohne_umklappen = !z.terme.ohne_umklappen;
    return zeichnen();
}

Wirkung Steuerung::tauschen_umschalten()
{
    if (!zeitwahl_moeglich()) return {};
    z.terme.tauschen = !z.terme.tauschen;
    return zeichnen();
}

namespace {

// The geometry of a pass without drawing it.
class Keineleinwand : public Leinwand {
public:
    void loeschen(Farbe) override {}
    void rectangle(int, int, int, int) override {}
    void text_out(int, int, const std::string&) override {}

protected:
    void linie(int, int, int, int) override {}
};

} // namespace

Wirkung Steuerung::term_zeigen(int x, int y)
{
    if (!zeitwahl_moeglich() || !z.terme.an()) return {false};
    Keineleinwand lw;
    const Durchgang d = durchgang_vorbereiten(z, lw, z.paar(), z.zeitindex);
    const std::optional<int> puls = term_unter(d, x, y);
    if (!puls) return {false};
    return term_setzen(puls);
}

} // namespace sigmora
