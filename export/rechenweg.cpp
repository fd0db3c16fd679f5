#include "export/rechenweg.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

namespace sigmora {

namespace {

void zahl_anhaengen(std::string& s, long double v)
{
    // A product like 0 · (−0.3) is −0; the table should not show a sign on nothing.
    if (v == 0.0L) v = 0.0L;
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
    if (fehler != std::errc()) throw std::runtime_error("Zahl passt nicht in den Puffer.");
    s.append(puffer, ende);
}

} // namespace

std::string rechenweg_csv(int wahl_e, int wahl_g, int zeit, Schreibweise schreibweise)
{
    if (wahl_e < 1 || wahl_e > 6 || wahl_g < 1 || wahl_g > 6)
        throw std::out_of_range("Signal " + std::to_string(wahl_e) + " oder Antwort " +
                                std::to_string(wahl_g) + " liegt außerhalb von 1..6.");
    if (zeit < 0 || zeit > 55)
        throw std::out_of_range("Zeitschritt " + std::to_string(zeit) +
                                " liegt außerhalb von 0..55.");
    Abtastwerte e, g;
    signal_berechnen(wahl_e, e);
    eia_berechnen(wahl_g, g);

    const std::string auf = schreibweise.kont_modus ? "(" : "[";
    const std::string zu = schreibweise.kont_modus ? ")" : "]";
    const std::string name_e = schreibweise.bez_ea ? "e" : "x";
    const std::string name_a = schreibweise.bez_ea ? "a" : "y";
    const std::string z = std::to_string(zeit);
    const std::string e_i = name_e + auf + "i" + zu;
    const std::string g_zi = "g" + auf + z + "-i" + zu;

    std::string s =
        "Impuls i;Eingang " + e_i + ";Antwort " + g_zi + ";Produkt " + e_i + "*" + g_zi + "\n";
    for (int i = 0; i <= std::min(zeit, hoechste_zeile); ++i) {
        s += std::to_string(i) + ";";
        zahl_anhaengen(s, e[5L * i + 1]);
        s += ";";
        zahl_anhaengen(s, g[5L * (zeit - i) + 1]);
        s += ";";
        zahl_anhaengen(s, beitrag(g, e, zeit, i));
        s += "\n";
    }
    s += "Summe " + name_a + auf + z + zu + ";;;";
    zahl_anhaengen(s, faltungssumme(g, e, zeit));
    s += "\n";
    return s;
}

} // namespace sigmora
