/*
 * Works out a job's time steps and output size from its fields, and samples its two signals, each
 * from one of three sources.
 */
#include "export/exportauftrag.hpp"

#include <cmath>

#include "signals/signale.hpp"

namespace sigmora {

std::vector<int> Exportauftrag::zeitschritte() const
{
    if (!alle_zeiten) return {zeit};
    std::vector<int> alle(56);
    for (int z = 0; z < 56; ++z) alle[z] = z;
    return alle;
}

int Exportauftrag::bereich_breite() const
{
    return bereich == Bildbereich::fenster ? fenster_breite : szene_breite;
}

int Exportauftrag::bild_breite() const
{
    // A given breite bypasses skala here, while bild_hoehe still follows skala alone.
    return breite ? *breite : static_cast<int>(std::lround(skala * bereich_breite()));
}

int Exportauftrag::bild_hoehe() const
{
    // Halves round away from zero: skala 0.5 gives 357.5, so 358.
    return static_cast<int>(std::lround(skala * bereich_hoehe));
}

Signalpaar abtastwerte_aus(const Exportauftrag& a)
{
    // An own signal wins over a formula; wahl_e or wahl_g counts only without either.
    Signalpaar p;
    if (a.e_eigen)
        p.e = a.e_eigen->werte;
    else if (a.e_formel.empty())
        signal_berechnen(a.wahl_e, p.e);
    else
        p.e = eigener_eingang(a.e_formel).werte;
    if (a.g_eigen)
        p.g = a.g_eigen->werte;
    else if (a.g_formel.empty())
        eia_berechnen(a.wahl_g, p.g);
    else
        p.g = eigene_antwort(a.g_formel).werte;
    return p;
}

} // namespace sigmora
