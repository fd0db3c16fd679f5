/*
 * Computes the output of a pair by the true sum and by the formula of each named mistake, and
 * keeps the curves that can be told apart in the picture. kandidaten has fehlerverlauf fill one
 * curve of 56 steps per mistake and drops it when sichtbar_verschieden finds it too close to one
 * already kept. Nothing is stored between calls.
 */
#include "signals/kandidaten.hpp"

#include <algorithm>
#include <cmath>

#include "signals/faltungssumme.hpp"

namespace sigmora {

namespace {

constexpr int pulse = hoechste_zeile + 1;

// G(m) = g[5m + 1]: the response m steps after its pulse, as the scene samples it.
long double antwort(const Abtastwerte& g, int m)
{
    // With 282 samples m = 56 reads the last one, 281. Later steps count as 0, so
    // falsch_verschoben may ask for k + i up to 61.
    if (m < 0 || 5L * m + 1 >= anzahl_abtastwerte) return 0.0L;
    return g[5L * m + 1];
}

long double puls(const Abtastwerte& e, int i) { return e[5L * i + 1]; }

int letzter_puls(const Abtastwerte& e)
{
    for (int i = hoechste_zeile; i >= 0; --i)
        if (puls(e, i) != 0.0L) return i;
    // An input without pulses gives -1; no k is <= -1, so falsche_laenge is then 0 at every step.
    return -1;
}

} // namespace

Verlauf fehlerverlauf(Fehlerart f, const Abtastwerte& g, const Abtastwerte& e)
{
    Verlauf v{};
    const int l = letzter_puls(e);
    for (int k = 0; k < verlauf_schritte; ++k) {
        long double s = 0.0L;
        switch (f) {
        case Fehlerart::keiner: s = faltungssumme(g, e, k); break;
        case Fehlerart::nicht_umgeklappt:
            for (int i = k; i < pulse; ++i) s += puls(e, i) * antwort(g, i - k);
            break;
        case Fehlerart::falsch_verschoben:
            for (int i = 0; i < pulse; ++i) s += puls(e, i) * antwort(g, k + i);
            break;
        case Fehlerart::punktprodukt: s = e[5L * k + 1] * g[5L * k + 1]; break;
        case Fehlerart::ungewichtet:
            for (int i = 0; i <= std::min(k, hoechste_zeile); ++i)
                if (puls(e, i) != 0.0L) s += antwort(g, k - i);
            break;
        case Fehlerart::falsche_laenge: s = k <= l ? faltungssumme(g, e, k) : 0.0L; break;
        }
        v[static_cast<std::size_t>(k)] = s;
    }
    return v;
}

bool sichtbar_verschieden(const Verlauf& a, const Verlauf& b, int skala)
{
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Outputs that leave the pixel range differ from any that stays inside it.
        const long double ha = static_cast<long double>(skala) * a[k];
        const long double hb = static_cast<long double>(skala) * b[k];
        // Tested before rounding, and as a negated less-than so that NaN also ends here, where ha
        // != hb holds for it.
        if (!(std::fabs(ha) < 0x1p30L && std::fabs(hb) < 0x1p30L)) return ha != hb;
        if (std::abs(gerundet(skala, a[k]) - gerundet(skala, b[k])) >= sichtbar_ab_pixel)
            return true;
    }
    return false;
}

std::vector<Kandidat> kandidaten(const Abtastwerte& g, const Abtastwerte& e, int skala)
{
    std::vector<Kandidat> k{{Fehlerart::keiner, fehlerverlauf(Fehlerart::keiner, g, e)}};
    for (Fehlerart f : alle_fehlerarten) {
        Verlauf v = fehlerverlauf(f, g, e);
        // Compared with every curve kept so far, not with the truth alone. Input 1 has all pulses
        // 1, so ungewichtet equals the truth there and is dropped.
        const bool neu = std::all_of(k.begin(), k.end(), [&](const Kandidat& c) {
            return sichtbar_verschieden(c.werte, v, skala);
        });
        if (neu) k.push_back({f, v});
    }
    return k;
}

} // namespace sigmora
