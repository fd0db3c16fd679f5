
/*
 * Builds the CSV text of a convolution's worked numbers, for one time step or for all of them. The
 * entry points that take signal numbers check them, compute the samples and pass them to the
 * overloads on samples, which do the writing; the overload on a Faltungspaar lists the terms of
 * pulssumme instead and so allows refined pulse counts. Each table takes its letters, brackets and
 * separator from one Namen, and samples, products and sums go through csv_zahl, so header and rows
 * share one notation.
 */
#include "export/rechenweg.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "export/exportauftrag.hpp"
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

// Resolves the switches of Schreibweise once per table. The initializers set the German form and
// the constructor body overwrites it for English; brackets and time letter depend on kont_modus
// alone.
struct Namen {
    std::string auf, zu, e, a, zeit, g, trenner;
    Sprache sprache;

    explicit Namen(Schreibweise s)
        : auf(s.kont_modus ? "(" : "["), zu(s.kont_modus ? ")" : "]"), e(s.bez_ea ? "e" : "x"),
          a(s.bez_ea ? "a" : "y"), zeit(s.kont_modus ? "t" : "k"), g("g"), trenner(";"),
          sprache(s.sprache)
    {
        // The letters of the English scene.
        if (sprache == Sprache::englisch) {
            e = s.bez_ea ? "x" : "u";
            a = "y";
            g = s.bez_ea ? "h" : "g";
            // English numbers keep the decimal point, which frees the comma to part the fields; in
            // German the comma is taken.
            trenner = ",";
        }
    }
    std::string zahl(long double wert) const { return csv_zahl(wert, sprache); }
    std::string von(const std::string& name, const std::string& argument) const
    {
        return name + auf + argument + zu;
    }
};

} // namespace

std::string csv_zahl(long double wert) { return csv_zahl(wert, Sprache::deutsch); }

std::string csv_zahl(long double wert, Sprache sprache)
{
    char puffer[64];
    const auto [ende, fehler] =
        dezimal_schreiben(puffer, puffer + sizeof puffer, wert, csv_nachkommastellen);
    if (fehler != std::errc()) throw std::runtime_error("Zahl passt nicht in den Puffer.");
    std::string s(puffer, ende);
    if (sprache == Sprache::deutsch) std::replace(s.begin(), s.end(), '.', ',');
    // A product like 0 · (−0.3), or a tiny negative value, shows no sign on nothing.
    if (s[0] == '-' && s.find_first_not_of("-0,.") == std::string::npos) s.erase(0, 1);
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
    const std::string g_zi = n.von(n.g, z + "-i");
    const std::string& t = n.trenner;

    // The separators of this header stand in the template, not in trenner, so a translation has to
    // bring its own. %3 is the dot that joins both terms in the product column.
    std::string s = std::string(bom) +
                    uebersetzt("Impuls i;Eingang %1;Antwort %2;Produkt %1%3%2", n.sprache,
                               {e_i, g_zi, malzeichen}) +
                    zeilenende;
    // Samples lie five to a time step, with step 0 at index 1: at zeit 12, pulse 2 reads e[11] and
    // g[51]. The bound min(zeit, hoechste_zeile) keeps zeit - i from going negative and so g from
    // being read before index 1.
    for (int i = 0; i <= std::min(zeit, hoechste_zeile); ++i)
        s += std::to_string(i) + t + n.zahl(e[5L * i + 1]) + t + n.zahl(g[5L * (zeit - i) + 1]) +
             t + n.zahl(beitrag(g, e, zeit, i)) + zeilenende;
    // The template's three separators leave two fields empty and put the sum under the products.
    s += uebersetzt("Summe %1;;;", n.sprache, {n.von(n.a, z)}) + n.zahl(faltungssumme(g, e, zeit)) +
         zeilenende;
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
    const std::string& t = n.trenner;
    std::string s = std::string(bom) + n.zeit + t + n.von(n.e, n.zeit) + t + n.von(n.g, n.zeit);
    for (int i = 0; i <= hoechste_zeile; ++i)
        s += t + n.von(n.e, std::to_string(i)) + malzeichen +
             n.von(n.g, n.zeit + "-" + std::to_string(i));
    s += t + n.von(n.a, n.zeit) + zeilenende;
    for (int zeit = 0; zeit <= 55; ++zeit) {
        s += std::to_string(zeit) + t + n.zahl(e[5L * zeit + 1]) + t + n.zahl(g[5L * zeit + 1]);
        // A pulse later than the time gets an empty field but keeps its separator, so the output
        // stays in the last column. At time 2, pulses 3 and up are empty and beitrag is not called
        // for them.
        for (int i = 0; i <= hoechste_zeile; ++i)
            s += t + (i <= zeit ? n.zahl(beitrag(g, e, zeit, i)) : std::string());
        s += t + n.zahl(faltungssumme(g, e, zeit)) + zeilenende;
    }
    return s;
}

std::string rechenweg_csv(const Faltungspaar& p, int zeit, Pulswahl wahl, Schreibweise schreibweise)
{
    if (zeit < 0 || zeit > 55)
        throw std::out_of_range("Zeitschritt " + std::to_string(zeit) +
                                " liegt außerhalb von 0..55.");
    // The discrete notation passes only with pulse_normal, so a refined table below is certain to
    // be a continuous one.
    if (!pulszahl_gueltig(wahl.pulse) || (!schreibweise.kont_modus && wahl.pulse != pulse_normal))
        throw std::out_of_range(std::to_string(wahl.pulse) + " Impulse gibt es hier nicht.");

    const Namen n(schreibweise);
    const std::string& t = n.trenner;
    const std::string z = std::to_string(zeit);
    const bool fein = wahl.pulse != pulse_normal;
    const std::string var = fein ? "τ" : "i";
    // Swapped, the pulses are g's and e is folded.
    const std::string& erster = wahl.tauschen ? n.g : n.e;
    const std::string& zweiter = wahl.tauschen ? n.e : n.g;
    const std::string f1 = n.von(erster, var), f2 = n.von(zweiter, z + "-" + var);
    // Whole headers are chosen because the swap exchanges the words for input and response and
    // only refined pulses have a time column. %4, the pulse width, occurs only in the refined
    // ones.
    const char* kopf = wahl.tauschen
                           ? (fein ? "Impuls i;Zeit τ;Antwort %1;Eingang %2;Produkt %1%3%2%3%4"
                                   : "Impuls i;Antwort %1;Eingang %2;Produkt %1%3%2")
                           : (fein ? "Impuls i;Zeit τ;Eingang %1;Antwort %2;Produkt %1%3%2%3%4"
                                   : "Impuls i;Eingang %1;Antwort %2;Produkt %1%3%2");
    const Pulssumme summe =
        pulssumme(p, wahl.pulse, zeit, wahl.tauschen ? Faltart::getauscht : Faltart::gefaltet);
    // Strips the padding from the width: 0,5000 becomes 0,5 and 1,0000 becomes 1. The zeros of a
    // whole number such as 10 are kept, since the fixed decimal places put a separator behind
    // them.
    std::string breite = n.zahl(summe.breite);
    while (breite.back() == '0') breite.pop_back();
    if (breite.back() == ',' || breite.back() == '.') breite.pop_back();

    std::string s =
        std::string(bom) + uebersetzt(kopf, n.sprache, {f1, f2, malzeichen, breite}) + zeilenende;
    for (const Term& term : summe.terme) {
        s += std::to_string(term.j) + t;
        if (fein) s += n.zahl(term.tau) + t;
        s += n.zahl(term.erster) + t + n.zahl(term.zweiter) + t + n.zahl(term.beitrag) + zeilenende;
    }
    // A refined row has five fields and a plain one four; the gaps move the value into the last.
    const std::string luecken = fein ? t + t + t + t : t + t + t;
    const std::string a_z = n.von(n.a, z);
    const auto zeile = [&](const char* vorlage, long double wert) {
        std::string text = uebersetzt(vorlage, n.sprache, {a_z});
        return text + luecken + n.zahl(wert) + zeilenende;
    };
    s += zeile("Summe %1", summe.summe);
    // The reference value depends on the pair and the time alone, not on the pulse count or the
    // swap.
    s += zeile("exakt %1",
               schreibweise.kont_modus ? faltungsintegral(p, zeit) : faltungssumme_exakt(p, zeit));
    // This second pulssumme is run for its total only; the rows above remain the terms of the
    // first.
    if (wahl.ohne_umklappen)
        s += zeile("ohne Umklappen %1",
                   pulssumme(p, wahl.pulse, zeit, Faltart::ohne_umklappen).summe);
    return s;
}

Pulswahl pulswahl(const Exportauftrag& a) { return {a.pulse, a.tauschen, a.ohne_umklappen}; }

// An own signal or a formula outranks the built-in choice: with wahl_e 3 and a non-empty e_formel,
// e is passed as 7. Input and response are decided separately, so one may be built in and the
// other not.
Faltungspaar faltungspaar_aus(const Exportauftrag& a, const Signalpaar& p)
{
    // 7: no built-in signal, the samples alone.
    return faltungspaar(a.e_eigen || !a.e_formel.empty() ? 7 : a.wahl_e, p.e,
                        a.g_eigen || !a.g_formel.empty() ? 7 : a.wahl_g, p.g);
}

} // namespace sigmora
