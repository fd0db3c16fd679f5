
#include "export/rechenweg.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "signals/dezimal.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

namespace sigmora {

namespace {

constexpr const char* bom = "\xEF\xBB\xBF";
constexpr const char* zeilenende = "\n";
constexpr const char* malzeichen = "·";

void auswahl_pruefen(int wahl_e, int wahl_g)
{
    if (wahl_e < 1 || wahl_e > 6 || wahl_g < 1 || wahl_g > 6)
        throw std::out_of_range("Signal " + std::to_string(wahl_e) + " oder Antwort " +
                                std::to_string(wahl_g) + " liegt außerhalb von 1..6.");
}

struct Namen {
    std::string auf, zu, e, a, zeit;

    explicit Namen(Schreibweise s)
        : auf(s.kont_modus ? "(" : "["), zu(s.kont_modus ? ")" : "]"), e(s.bez_ea ? "e" : "x"),
          a(s.bez_ea ? "a" : "y"), zeit(s.kont_modus ? "t" : "k")
    {
    }
    std::string von(const std::string& name, const std::string& argument) const
    {
        return name + auf + argument + zu;
    }
};

} // namespace

std::string csv_zahl(long double wert)
{
    char puffer[64];
    const auto [ende, fehler] =
        dezimal_schreiben(puffer, puffer + sizeof puffer, wert, csv_nachkommastellen);
    if (fehler != std::errc()) throw std::runtime_error("Zahl passt nicht in den Puffer.");
    std::string s(puffer, ende);
    std::replace(s.begin(), s.end(), '.', ',');
    // A product like 0 · (−0.3), or a tiny negative value, shows no sign on nothing.
    if (s[0] == '-' && s.find_first_not_of("-0,") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string rechenweg_csv(int wahl_e, int wahl_g, int zeit, Schreibweise schreibweise)
{
    auswahl_pruefen(wahl_e, wahl_g);
    Abtastwerte e, g;
    signal_berechnen(wahl_e, e);
    eia_berechnen(wahl_g, g);
    return rechenweg_csv(e, g, zeit, schreibweise);
}

std::string rechenweg_csv(const Abtastwerte& e, const Abtastwerte& g, int zeit,
                          Schreibweise schreibweise)
{
    if (zeit < 0 || zeit > 55)
        throw std::out_of_range("Zeitschritt " + std::to_string(zeit) +
                                " liegt außerhalb von 0..55.");

    const Namen n(schreibweise);
    const std::string z = std::to_string(zeit);
    const std::string e_i = n.von(n.e, "i");
    const std::string g_zi = n.von("g", z + "-i");

    std::string s = std::string(bom) + "Impuls i;Eingang " + e_i + ";Antwort " + g_zi +
                    ";Produkt " + e_i + malzeichen + g_zi + zeilenende;
    for (int i = 0; i <= std::min(zeit, hoechste_zeile); ++i)
        s += std::to_string(i) + ";" + csv_zahl(e[5L * i + 1]) + ";" +
             csv_zahl(g[5L * (zeit - i) + 1]) + ";" + csv_zahl(beitrag(g, e, zeit, i)) + zeilenende;
    s += "Summe " + n.von(n.a, z) + ";;;" + csv_zahl(faltungssumme(g, e, zeit)) + zeilenende;
    return s;
}

std::string rechenweg_alle_csv(int wahl_e, int wahl_g, Schreibweise schreibweise)
{
    auswahl_pruefen(wahl_e, wahl_g);
    Abtastwerte e, g;
    signal_berechnen(wahl_e, e);
    eia_berechnen(wahl_g, g);
    return rechenweg_alle_csv(e, g, schreibweise);
}

std::string rechenweg_alle_csv(const Abtastwerte& e, const Abtastwerte& g,
                               Schreibweise schreibweise)
{
    const Namen n(schreibweise);
    std::string s = std::string(bom) + n.zeit + ";" + n.von(n.e, n.zeit) + ";" + n.von("g", n.zeit);
    for (int i = 0; i <= hoechste_zeile; ++i)
        s += ";" + n.von(n.e, std::to_string(i)) + malzeichen +
             n.von("g", n.zeit + "-" + std::to_string(i));
    s += ";" + n.von(n.a, n.zeit) + zeilenende;
    for (int zeit = 0; zeit <= 55; ++zeit) {
        s += std::to_string(zeit) + ";" + csv_zahl(e[5L * zeit + 1]) + ";" +
             csv_zahl(g[5L * zeit + 1]);
        for (int i = 0; i <= hoechste_zeile; ++i)
            s += ";" + (i <= zeit ? csv_zahl(beitrag(g, e, zeit, i)) : std::string());
        s += ";" + csv_zahl(faltungssumme(g, e, zeit)) + zeilenende;
    }
    return s;
}

} // namespace sigmora
