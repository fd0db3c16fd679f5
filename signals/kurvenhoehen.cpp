/*
 * Keeps the rounded heights of up to eight curves, one per slot of the caller's array: fuer
 * returns a slot as it stands when gleich finds the same inputs, and refills it otherwise. The
 * returned reference points into that array, so a later refill of the slot changes what it shows.
 */
#include "signals/kurvenhoehen.hpp"

#include <algorithm>
#include <exception>

namespace sigmora {

bool Kurvenhoehen::gleich(const Abtastwerte& g2, long double f2, int skala2) const
{
    if (!belegt || skala != skala2 || !bitgleich(f, f2)) return false;
    return bitgleich(g, g2);
}

const Kurvenhoehen& Kurvenhoehen::fuer(std::array<Kurvenhoehen, 8>& plaetze, std::size_t platz,
                                       const Abtastwerte& g, long double f, int skala)
{
    Kurvenhoehen& k = plaetze.at(platz);
    if (k.gleich(g, f, skala)) return k;
    // Cleared until the refill is complete: a slot left half filled by an exception must not match
    // later.
    k.belegt = false;
    k.g = g;
    k.f = f;
    k.skala = skala;
    k.alle_gueltig = true;
    for (long c = 0; c < anzahl_abtastwerte; ++c) {
        const auto i = static_cast<std::size_t>(c);
        try {
            k.hoehe[i] = gerundet(skala, g[c] * f);
            k.gueltig[i] = true;
        } catch (const std::exception&) {
            // Left to y(), which fails there as the drawing would have.
            k.gueltig[i] = false;
            k.alle_gueltig = false;
        }
    }
    const auto [tief, hoch] = std::minmax_element(k.hoehe.begin(), k.hoehe.end());
    k.tief = *tief, k.hoch = *hoch;
    k.belegt = true;
    return k;
}

} // namespace sigmora
